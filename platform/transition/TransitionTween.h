#pragma once

#include "platform/scene/actions/ActionInterval.h"

#include <functional>

namespace platform {

// Hands the progress (0 to 1) of its duration to a function on every update; the
// transitions drive their pictures with it.
class TransitionTween : public ActionInterval {
public:
    using Function = std::function<void(float progress)>;

    static TransitionTween* create(float duration, Function function);

    void update(float t) override;
    TransitionTween* clone() const override;
    // The same function with the progress running from 1 to 0.
    TransitionTween* reverse() const override;

protected:
    TransitionTween() = default;
    bool initWithDuration(float duration, Function function);

private:
    Function _function;
};

} // namespace platform
