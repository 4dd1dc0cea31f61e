#pragma once

#include "platform/scene/Node.h"

#include <functional>

// A burst that spreads from its position over its duration. Its completion function runs
// after 0.65 of the duration, and the effect then removes itself.
class DisperseEffect : public platform::Node {
public:
    using Completion = std::function<void(DisperseEffect*)>;

    static constexpr float COMPLETION_SHARE = 0.65f;

    void start(const Completion& completion);
    float getDuration() const { return _duration; }

protected:
    bool initWithDuration(float duration);

private:
    float _duration = 0.0f;
};
