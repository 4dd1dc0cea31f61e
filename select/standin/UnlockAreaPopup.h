#pragma once

#include "select/StageInformation.h"
#include "select/standin/SimplePopup.h"

// The notice that a story area has become playable.
class UnlockAreaPopup : public SimplePopup<Popup::UNLOCK_AREA> {
public:
    static UnlockAreaPopup* create(const stage::Area& area, const Callback& callback);

    stage::Area getArea() const { return _area; }

private:
    explicit UnlockAreaPopup(stage::Area area) : _area(area) {}

    stage::Area _area;
};
