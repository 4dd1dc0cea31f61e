/*
 * Builds the pen shop's card around a PenSelector and runs its tutorial mode. Creation fails when
 * the base popup or the selector cannot be made, while a missing coin counter is tolerated.
 * setTutorial has to be called before the entering transition ends, because that is when the mask
 * goes up and the close button is hidden; endTutorial undoes both. The selector keeps a pointer
 * back to this popup and reports purchases and tutorial steps through it.
 */
#include "pen/shop/PenSelectPopup.h"

#include "game/area/hint/TutorialMask.h"
#include "pen/shop/PenSelector.h"
#include "platform/render/LayerColor.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "platform/ui/MenuItem.h"
#include "player/coin/FixedCoinBox.h"

#include <new>

namespace {

const platform::Size CARD_SIZE(920, 500);
constexpr analytics::screen::Type PEN_SELECT_SCREEN = static_cast<analytics::screen::Type>(16);

} // namespace

PenSelectPopup* PenSelectPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) PenSelectPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

PenSelectPopup::~PenSelectPopup() = default;

analytics::screen::Type PenSelectPopup::getScreenType() const
{
    return PEN_SELECT_SCREEN;
}

bool PenSelectPopup::initWithCallback(const Callback& callback)
{
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    selector = PenSelector::create(this);
    if (selector == nullptr) {
        return false;
    }
    selector->setPosition(platform::Vec2(CARD_SIZE.width / 2.0f, selector->getContentSize().height / 2.0f));
    card->addChild(selector);

    coinBox = FixedCoinBox::create();
    // The shop opens without a counter if none can be made, which is why updateCoinNum checks for
    // null.
    if (coinBox != nullptr) {
        coinBox->setPosition(
            platform::Vec2(coinBox->getContentSize().width / 2.0f + COIN_BOX_MARGIN, titleLabel->getPositionY()));
        card->addChild(coinBox);
    }
    return true;
}

void PenSelectPopup::removeTutorialMask()
{
    // Clearing the pointer makes repeated calls harmless: the use button, endTutorial and onExit
    // can each get here for the same mask.
    if (tutorialMask != nullptr) {
        tutorialMask->removeFromParent();
        tutorialMask = nullptr;
    }
}

void PenSelectPopup::endTutorial()
{
    tutorial = false;
    removeTutorialMask();
    closeButton->setVisible(true);
    closeButton->setEnabled(true);
}

void PenSelectPopup::updateCoinNum(int before, int after)
{
    if (coinBox != nullptr) {
        coinBox->updateCoin(before, after);
    }
}

void PenSelectPopup::onTouchButton(platform::Ref* sender)
{
    if (!tutorial) {
        ClosablePopup::onTouchButton(sender);
    }
}

void PenSelectPopup::onExit()
{
    // The mask lies on the scene, outside the popup.
    removeTutorialMask();
    ClosablePopup::onExit();
}

void PenSelectPopup::onEnterTransitionDidFinish()
{
    ClosablePopup::onEnterTransitionDidFinish();
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    // A mask still standing from an earlier entry is kept, not doubled.
    if (!tutorial || tutorialMask != nullptr || scene == nullptr) {
        return;
    }
    const platform::Vec2 body = card->getPosition();
    const platform::Size size = card->getContentSize();
    tutorialMask = TutorialMask::create(platform::Rect(body.x, body.y, size.width, size.height));
    if (tutorialMask == nullptr) {
        return;
    }
    // For a card 920 wide the cursor lands 460 + 100 = 560 to the right of the card's x and 80
    // above its y.
    tutorialMask->addCursor(platform::Vec2(body.x + size.width / 2.0f + CURSOR_SHIFT_X, body.y + CURSOR_Y),
                            CURSOR_SCALE, 0.0f);
    scene->addChild(tutorialMask, MASK_Z_ORDER);
    closeButton->setVisible(false);
    closeButton->setEnabled(false);
}
