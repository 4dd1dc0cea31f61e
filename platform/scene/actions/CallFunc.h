#pragma once

#include <functional>

#include "platform/scene/actions/ActionInstant.h"

namespace platform {

// Calls a function once.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void update(float t) override;
    CallFunc* clone() const override;
    // Calls the same function.
    CallFunc* reverse() const override;

protected:
    CallFunc() = default;

private:
    std::function<void()> _function;
};

} // namespace platform
