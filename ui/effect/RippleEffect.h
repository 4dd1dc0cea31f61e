#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

#include <functional>

namespace platform {
class ClippingNode;
class Sprite;
} // namespace platform

// A coloured ring that spreads from a point while a growing stencil reveals the nodes
// handed to it. It runs once; when it is over the nodes stay visible without clipping
// and the effect stays in its parent.
class RippleEffect : public platform::Node {
public:
    using Callback = std::function<void(RippleEffect*)>;

    static constexpr float END_SCALE = 12.0f;
    static constexpr float FADE_SHARE = 0.9f;

    static RippleEffect* create();
    bool init() override;

    // Before the ripple starts: the node shows only inside the stencil until the end.
    void addNode(platform::Node* node);
    // Runs once; later calls, and calls after show(), do nothing.
    void start(const platform::Color3B& color, const platform::Vec2& point, float duration, const Callback& callback);
    // Before any start: reveals everything at once, without a callback.
    void show();
    // The end step: the nodes leave the clipping node, ring and clipping node hide, the
    // callback runs once.
    void finish();

    platform::Sprite* getRippleSprite() const { return _ripple; }
    platform::ClippingNode* getClippingNode() const { return _clipping; }

private:
    RippleEffect() = default;

    platform::Sprite* _ripple = nullptr;
    platform::ClippingNode* _clipping = nullptr;
    Callback _callback;
    bool _started = false;
};
