#pragma once

#include "core/PointUtils.h"
#include "ui/menu/LinedUpMenu.h"

// A menu whose items stand in a column, top to bottom, one margin apart, sized to them.
class VerticalMenu : public LinedUpMenu {
public:
    static VerticalMenu* create(int margin);

    // Applied by the next layout.
    void setHPos(zf::core::PointUtils::HPos position) { _hpos = position; }

private:
    platform::Size lineSize() const override;
    platform::Vec2 firstPosition(platform::MenuItem* item) override;
    platform::Vec2 nextPosition(platform::MenuItem* item, platform::MenuItem* previous) const override;

    zf::core::PointUtils::HPos _hpos = zf::core::PointUtils::HPos::CENTER;
};
