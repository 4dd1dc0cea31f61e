#pragma once

#include "core/PointUtils.h"
#include "core/Uncopyable.h"
#include "platform/ui/Menu.h"

#include <vector>

namespace platform {
class MenuItem;
}

// A menu whose items stand in a row, left to right, one margin apart, sized to them.
class HorizontalMenu : public platform::Menu, private zf::core::Uncopyable {
public:
    static HorizontalMenu* create(int margin);

    // Applied by the next layout.
    void setVPos(zf::core::PointUtils::VPos position) { _vpos = position; }
    void add(platform::MenuItem* item);
    // Also removes an unlisted item from its parent; every listed occurrence goes.
    void remove(platform::MenuItem* item);
    void align();

protected:
    bool initWithMargin(int margin);

private:
    int _margin = 0;
    std::vector<platform::MenuItem*> _items;
    zf::core::PointUtils::VPos _vpos = zf::core::PointUtils::VPos::CENTER;
};
