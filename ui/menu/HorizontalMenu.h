#pragma once

#include "core/PointUtils.h"
#include "ui/menu/LinedUpMenu.h"

// A menu whose items stand in a row, left to right, one margin apart, sized to them.
class HorizontalMenu : public LinedUpMenu {
public:
    static HorizontalMenu* create(int margin);

    // Applied by the next layout.
    void setVPos(zf::core::PointUtils::VPos position) { _vpos = position; }

private:
    platform::Size lineSize() const override;
    platform::Vec2 firstPosition(platform::MenuItem* item) override;
    platform::Vec2 nextPosition(platform::MenuItem* item, platform::MenuItem* previous) const override;

    zf::core::PointUtils::VPos _vpos = zf::core::PointUtils::VPos::CENTER;
};
