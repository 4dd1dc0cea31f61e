#pragma once

#include "app/ClosablePopup.h"
#include "select/StageInformation.h"

// The notice that a story area has become playable.
class UnlockAreaPopup : public ClosablePopup {
public:
    static UnlockAreaPopup* create(const stage::Area& area, const Callback& callback);

    Popup::Type getType() const override { return Popup::UNLOCK_AREA; }
    stage::Area getArea() const { return _area; }

private:
    UnlockAreaPopup() = default;
    bool initWithArea(const stage::Area& area, const Callback& callback);

    stage::Area _area = 0;
};
