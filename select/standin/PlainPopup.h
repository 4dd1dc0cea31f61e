#pragma once

#include "select/standin/SimplePopup.h"

#include <new>

// A simple popup that needs nothing but its close callback. `Self` befriends this class
// so that its private constructor stays out of reach of everyone else.
template <typename Self, Popup::Type TYPE>
class PlainPopup : public SimplePopup<TYPE> {
public:
    using Callback = typename SimplePopup<TYPE>::Callback;

    static Self* create(const Callback& callback)
    {
        auto* popup = new (std::nothrow) Self();
        return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
    }

protected:
    PlainPopup() = default;
};
