/*
 * Declares an effect used in two steps: create() prepares it from a ball, and start() shows it.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

// Coloured specks scattering where a ball died; removes itself after 2 s.
class BallDeadEffect : public platform::Node, private zf::core::Uncopyable {
public:
    static constexpr int SPECK_COUNT = 40;
    // Must outlast the specks' 1.3 s animation, or they vanish before it ends.
    static constexpr float LIFETIME = 2.0f;
    static constexpr const char* FRAME_NAME = "effect_circle.png";

    static BallDeadEffect* create(platform::Node* ball);

    void start();
    const platform::Vector<platform::Sprite*>& getSpecks() const { return _specks; }

private:
    BallDeadEffect() = default;
    bool initWithBall(platform::Node* ball);

    platform::Vector<platform::Sprite*> _specks;
};
