#pragma once

#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/base/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

#include <functional>
#include <string>

// A burst of small sprites that fly apart from the effect's position, spin, shrink and
// fade. After END_SHARE of the duration the callback runs and the effect leaves its
// parent. Every random draw comes from the shared random engine.
class DisperseEffect : public platform::Node {
public:
    using Callback = std::function<void(DisperseEffect*)>;

    static constexpr float END_SHARE = 0.65f;
    static constexpr float MIN_AREA_SIDE = 2.0f;

    // +1 or -1 with equal chance.
    virtual int plusOrMinus();
    virtual void start(const Callback& callback);

    float getDuration() const { return _duration; }
    const platform::Size& getArea() const { return _area; }
    const platform::Vector<platform::Sprite*>& getParticles() const { return _particles; }

protected:
    DisperseEffect() = default;
    // The particles become children only in start().
    bool initWithParticles(float duration, int count, const platform::Size& area, const std::string& frameName,
                           const platform::Color3B& color);

private:
    void launch(platform::Sprite* particle, int lowDistance, int highDistance);

    float _duration = 0.0f;
    platform::Size _area;
    platform::Vector<platform::Sprite*> _particles;
};
