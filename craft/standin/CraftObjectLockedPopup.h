#pragma once

#include "select/standin/SimplePopup.h"

// Names the story area, counted from 1, that unlocks a locked editor object.
class CraftObjectLockedPopup : public SimplePopup<Popup::CRAFT_OBJECT_LOCKED> {
public:
    static CraftObjectLockedPopup* create(int area);

    int getArea() const { return _area; }

private:
    CraftObjectLockedPopup() = default;

    int _area = 0;
};
