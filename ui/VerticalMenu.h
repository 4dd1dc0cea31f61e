#pragma once

#include "core/PointUtils.h"
#include "core/Uncopyable.h"
#include "platform/ui/Menu.h"

#include <vector>

namespace platform {
class MenuItem;
}

// A menu whose items stand in a column, top to bottom, one margin apart, sized to them.
class VerticalMenu : public platform::Menu, private zf::core::Uncopyable {
public:
    static VerticalMenu* create(int margin);

    // Applied by the next layout.
    void setHPos(zf::core::PointUtils::HPos position) { _hpos = position; }
    void add(platform::MenuItem* item);
    // Also removes an unlisted item from its parent; every listed occurrence goes.
    void remove(platform::MenuItem* item);
    void align();

protected:
    bool initWithMargin(int margin);

private:
    int _margin = 0;
    std::vector<platform::MenuItem*> _items;
    zf::core::PointUtils::HPos _hpos = zf::core::PointUtils::HPos::CENTER;
};
