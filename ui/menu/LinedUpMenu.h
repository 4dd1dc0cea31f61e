#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/ui/Menu.h"

#include <vector>

namespace platform {
class MenuItem;
}

// A menu whose items stand in a line, in the order they were added, one margin apart, sized to them.
class LinedUpMenu : public platform::Menu, private zf::core::Uncopyable {
public:
    void add(platform::MenuItem* item);
    // Also removes an unlisted item from its parent; every listed occurrence goes.
    void remove(platform::MenuItem* item);
    void align();

protected:
    bool initWithMargin(int margin);
    float margin() const { return static_cast<float>(_margin); }
    const std::vector<platform::MenuItem*>& items() const { return _items; }

private:
    // The size of the whole line of items.
    virtual platform::Size lineSize() const = 0;
    // Where the first item stands in the menu.
    virtual platform::Vec2 firstPosition(platform::MenuItem* item) = 0;
    // Where `item` stands next to the one before it.
    virtual platform::Vec2 nextPosition(platform::MenuItem* item, platform::MenuItem* previous) const = 0;

    int _margin = 0;
    std::vector<platform::MenuItem*> _items;
};
