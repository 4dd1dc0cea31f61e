#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Node.h"

#include <functional>

// Rays bursting out around a node in a colour. The completion function runs after 0.7 s,
// and the effect then removes itself.
class AppearEffect : public platform::Node {
public:
    using Completion = std::function<void(AppearEffect*)>;

    static constexpr float DURATION = 0.7f;

    static AppearEffect* create(platform::Node* node, const platform::Color3B& color);
    void start(const Completion& completion);

    const platform::Color3B& getRayColor() const { return _rayColor; }

private:
    bool initWithNode(platform::Node* node, const platform::Color3B& color);

    platform::Color3B _rayColor;
};
