#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

#include <functional>

// Eight short rays bursting outwards around a node. The caller puts the effect at the
// node's centre; after DURATION the callback runs and the effect leaves its parent.
class AppearEffect : public platform::Node {
public:
    using Callback = std::function<void(AppearEffect*)>;

    static constexpr int RAY_COUNT = 8;
    // Rays start this far outside the target's edges.
    static constexpr float RAY_GAP = 10.0f;
    static constexpr float DURATION = 0.7f;

    // The target is not retained; only its size is read, in start().
    static AppearEffect* create(platform::Node* target, const platform::Color3B& color);
    void start(const Callback& callback);

private:
    AppearEffect() = default;
    bool initWithTarget(platform::Node* target, const platform::Color3B& color);

    platform::Node* _target = nullptr;
    platform::Color3B _color;
};
