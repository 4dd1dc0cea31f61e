#pragma once

#include "platform/base/Vector.h"
#include "platform/ui/TouchLayer.h"

namespace platform {

class Event;
class MenuItem;
class Touch;

// A layer of menu items that tracks one finger at a time. Its content size is the
// window size until set, and its position places its bottom-left corner.
//
// A touch is claimed (and swallowed) only when it lands on an enabled, visible item
// while the menu and all its ancestors are visible and the menu is enabled; the
// top-most item wins. The pressed item hears selected(); as the finger slides, the
// item under it takes over (the old one hears unselected(), the new one selected());
// on release the item under the finger hears unselected() and then activate().
// A cancelled touch only unselects, and so does a release after the menu was disabled.
class Menu : public TouchLayer {
public:
    static Menu* create();
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);
    ~Menu() override;

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    // The item being pressed, or null.
    MenuItem* getSelectedItem() const { return _selectedItem; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // Leaving the stage drops a press in progress.
    void onExit() override;

protected:
    Menu() = default;

    // The top-most enabled, visible item whose box holds the touch, or null.
    virtual MenuItem* getItemForTouch(const Touch* touch) const;

private:
    // The pressed item while it is still one of this menu's items.
    MenuItem* takeTrackedItem();
    void setSelectedItem(MenuItem* item);
    // Ends the press in progress with unselected() and no activation.
    void dropPress();

    MenuItem* _selectedItem = nullptr;
    bool _enabled = true;
    bool _tracking = false;
};

} // namespace platform
