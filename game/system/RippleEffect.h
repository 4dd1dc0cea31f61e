#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

#include <functional>

// A ripple of a colour spreading from a centre that reveals the nodes it holds. The
// callback runs once when the ripple has spread, after its duration.
class RippleEffect : public platform::Node {
public:
    using Callback = std::function<void(RippleEffect*)>;

    static RippleEffect* create();

    void addNode(platform::Node* node);
    void start(const platform::Color3B& color, const platform::Vec2& centre, float duration, const Callback& callback);

    const platform::Vec2& getCentre() const { return _centre; }
    const platform::Color3B& getRippleColor() const { return _rippleColor; }

private:
    RippleEffect() = default;

    platform::Vec2 _centre;
    platform::Color3B _rippleColor;
};
