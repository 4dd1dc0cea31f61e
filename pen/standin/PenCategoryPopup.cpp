#include "pen/standin/PenCategoryPopup.h"

#include <new>

PenCategoryPopup* PenCategoryPopup::create(ActionType actionType, int category, const Callback&)
{
    auto* popup = new (std::nothrow) PenCategoryPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCategory(actionType, category));
}

bool PenCategoryPopup::initWithCategory(ActionType actionType, int category)
{
    if (!Popup::init()) {
        return false;
    }
    _actionType = actionType;
    _category = category;
    return true;
}
