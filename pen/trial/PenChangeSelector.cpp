/*
 * Fills a PenSelector carousel with the given categories and ends the popup with the pen in front.
 * Creation stores the popup and categories, makes the two buttons and then builds the carousel;
 * once the entering transition is over, the focus moves to the player's pen. The change button
 * closes the popup and passes the front pen to the callback the popup keeps.
 */
#include "pen/trial/PenChangeSelector.h"

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "app/popup/PopupManager.h"
#include "pen/PenFactory.h"
#include "pen/trial/PenChangePopup.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <new>

PenChangeSelector* PenChangeSelector::create(PenChangePopup* popup, int category,
                                             const std::vector<Category>& categories)
{
    auto* selector = new (std::nothrow) PenChangeSelector();
    return platform::autoreleaseIfInitialized(
        selector, selector != nullptr && selector->initWithCategories(popup, category, categories));
}

bool PenChangeSelector::initWithCategories(PenChangePopup* popup, int category, const std::vector<Category>& list)
{
    if (!Node::init()) {
        return false;
    }
    changePopup = popup;
    menu = PenCarousel::frameSelector(this);
    if (menu == nullptr) {
        return false;
    }
    categories = list;
    // A first value only: onEnterTransitionDidFinish() focuses again from the pen in the user
    // data.
    focusedCategory = category;

    useButton = RoundButton::create(
        LocalizeManager::getInstance()->localize("PEN_CHANGE_POPUP_CHANGE_BUTTON"), 30,
        platform::Color3B(255, 255, 255), RoundButton::DEFAULT_SIZE,
        [this](platform::Ref* sender) { onTouchUseButton(sender); }, frameColor, RoundFrame::FRAMELESS);
    platform::Sprite* palette = platform::Sprite::createWithSpriteFrameName(PALETTE_FRAME);
    paletteButton = palette == nullptr
        ? nullptr
        : Button::create(palette, [this](platform::Ref* sender) { onTouchShowColorBoard(sender); });
    if (useButton == nullptr || paletteButton == nullptr) {
        return false;
    }
    for (platform::MenuItem* item :
         {static_cast<platform::MenuItem*>(useButton), static_cast<platform::MenuItem*>(paletteButton)}) {
        // Both buttons start transparent and disabled, so they can be neither seen nor pressed
        // until updateMenu() has them shown for the focused category.
        item->setOpacity(0);
        item->setEnabled(false);
        menu->addChild(item);
    }
    if (!initCarousel()) {
        return false;
    }
    updateMenu();
    return true;
}

void PenChangeSelector::makeCell(platform::TableViewCell* cell, int index)
{
    // An index without a category gives null, and the cell then stays empty.
    if (const Category* category = categoryAt(index)) {
        loadThumbnailSheet(category->getIndex());
        PenCarousel::addThumbnail(cell, thumbnailName, category->getIndex(), 0);
    }
}

void PenChangeSelector::updateMenu()
{
    PenCarousel::showButtons(useButton, paletteButton, focusedCategory);
}

void PenChangeSelector::onEnterTransitionDidFinish()
{
    // The shop's own step looks at its tutorial; this one never does.
    platform::Node::onEnterTransitionDidFinish();
    const int penIndex = UserDataManager::getInstance()->getPenIndex();
    focusOn(PenFactory::create(penIndex).getCategory(), penIndex);
    resetFrontCell();
}

void PenChangeSelector::onTouchUseButton(platform::Ref*)
{
    SoundManager::getInstance()->playSE(Sound::SE::SELECT);
    // The pen is read from the carousel before closing, since the popup takes the carousel with
    // it.
    const Pen pen = frontPen();
    PenChangePopup* popup = changePopup;
    // The extra reference keeps the popup, and the callback stored in it, alive through the close
    // and the call. The local pointer is used from here on, so that no member of this selector is
    // read after the close.
    popup->retain();
    PopupManager::getInstance()->close(popup);
    if (popup->getPenCallback()) {
        popup->getPenCallback()(pen);
    }
    popup->release();
}
