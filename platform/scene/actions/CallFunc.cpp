/*
 * Runs a stored function from update, and does nothing if the function is empty.
 */
#include "platform/scene/actions/CallFunc.h"

#include <new>
#include <utility>

namespace platform {

CallFunc* CallFunc::create(std::function<void()> function)
{
    auto* action = new (std::nothrow) CallFunc();
    if (action != nullptr) {
        action->_function = std::move(function);
    }
    return autoreleaseIfInitialized(action, action != nullptr);
}

void CallFunc::update(float t)
{
    if (_function) {
        _function();
    }
}

CallFunc* CallFunc::clone() const
{
    // Copying the function copies what it captured by value, so the two actions share only state
    // captured by reference or pointer.
    return create(_function);
}

CallFunc* CallFunc::reverse() const
{
    return create(_function);
}

} // namespace platform
