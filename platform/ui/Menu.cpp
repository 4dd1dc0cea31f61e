/*
 * Follows one finger over a layer of items and activates the item it is lifted from. onTouchBegan
 * starts a press, onTouchMoved hands it from item to item, and onTouchEnded finishes it with an
 * activation. Cancelling, disabling the menu before release and leaving the stage end it through
 * dropPress instead. _tracking says that a press is in progress, while _selectedItem may be null
 * during it, when the finger is over no item.
 */
#include "platform/ui/Menu.h"

#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Touch.h"
#include "platform/ui/MenuItem.h"

#include <new>

namespace platform {

Menu* Menu::create()
{
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items)
{
    auto* menu = new (std::nothrow) Menu();
    return autoreleaseIfInitialized(menu, menu != nullptr && menu->initWithArray(items));
}

bool Menu::init()
{
    return initWithArray(Vector<MenuItem*>());
}

bool Menu::initWithArray(const Vector<MenuItem*>& items)
{
    if (!Layer::init()) {
        return false;
    }
    for (MenuItem* item : items) {
        addChild(item);
    }
    listenToTouches();
    return true;
}

Menu::~Menu()
{
    safeRelease(_selectedItem);
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const
{
    const Vector<Node*>& children = getChildren();
    // Runs from the last child, which is drawn on top, down to the first. Three children are
    // tested as 2, 1, 0; with none the body never runs, and the unsigned index is not used after
    // it wraps.
    for (std::size_t index = children.size(); index-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children.at(index));
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        Vec2 local = item->convertToNodeSpace(touch->getLocation());
        if (Rect(Vec2::ZERO, item->getContentSize()).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::setSelectedItem(MenuItem* item)
{
    // Retained so that the pointer stays valid if the item is removed from the menu during a
    // press.
    assignRetained(_selectedItem, item);
}

MenuItem* Menu::takeTrackedItem()
{
    // An item taken out of the menu during the press is forgotten without a call to unselected().
    if (_selectedItem != nullptr && _selectedItem->getParent() != this) {
        setSelectedItem(nullptr);
    }
    return _selectedItem;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // The _tracking test refuses a second finger while the first is still down.
    if (!_enabled || _tracking || !isShownWithAncestors()) {
        return false;
    }
    MenuItem* item = getItemForTouch(touch);
    if (item == nullptr) {
        return false;
    }
    setSelectedItem(item);
    _tracking = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (!_tracking || !_enabled) {
        return;
    }
    MenuItem* current = getItemForTouch(touch);
    MenuItem* previous = takeTrackedItem();
    if (current == previous) {
        return;
    }
    if (previous != nullptr) {
        previous->unselected();
    }
    // Null is stored when the finger leaves the items; _tracking stays set, so sliding back onto
    // an item selects it again.
    setSelectedItem(current);
    if (current != nullptr) {
        current->selected();
    }
}

void Menu::onTouchEnded(Touch*, Event*)
{
    if (!_enabled) {
        dropPress();
        return;
    }
    if (!_tracking) {
        return;
    }
    // The press is over before the item's callback runs, so a callback that takes the menu off the
    // stage finds nothing left for dropPress to do.
    _tracking = false;
    MenuItem* item = takeTrackedItem();
    if (item == nullptr) {
        return;
    }
    // The callback may remove the item or the menu.
    retain();
    item->retain();
    setSelectedItem(nullptr);
    item->unselected();
    item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    dropPress();
}

void Menu::dropPress()
{
    if (!_tracking) {
        return;
    }
    _tracking = false;
    if (MenuItem* item = takeTrackedItem()) {
        // Clearing the selection gives up the menu's reference, and the item must last until
        // unselected() returns.
        item->retain();
        setSelectedItem(nullptr);
        item->unselected();
        item->release();
    }
}

void Menu::onExit()
{
    dropPress();
    Layer::onExit();
}

} // namespace platform
