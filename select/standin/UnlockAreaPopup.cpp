#include "select/standin/UnlockAreaPopup.h"

#include <new>

namespace {
constexpr float CARD_WIDTH = 920.0f;
constexpr float CARD_HEIGHT = 500.0f;
} // namespace

UnlockAreaPopup* UnlockAreaPopup::create(const stage::Area& area, const Callback& callback)
{
    auto* popup = new (std::nothrow) UnlockAreaPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithArea(area, callback));
}

bool UnlockAreaPopup::initWithArea(const stage::Area& area, const Callback& callback)
{
    if (!ClosablePopup::init(callback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _area = area;
    return true;
}
