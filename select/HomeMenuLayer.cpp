/*
 * Builds the hub's top row and packs the buttons in use from the right. The node tag links the
 * parts: initWithMode() sets it, arrangeMenuButton() finds buttons by it, and onButtonTouched()
 * turns it back into a ButtonType. The layer also observes logins, after which
 * updatePresentButton() shows or hides the present button and lays out the row again. Other code
 * that changes the presents has to call that method itself.
 */
#include "select/HomeMenuLayer.h"

#include "app/popup/PopupManager.h"
#include "core/PointUtils.h"
#include "game/area/LevelManager.h"
#include "menu/MenuPopupProcedure.h"
#include "pen/shop/PenSelectPopup.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "player/data/UserDataManager.h"
#include "player/present/PresentData.h"
#include "player/present/PresentManager.h"
#include "player/present/PresentPopup.h"
#include "player/web/UserServiceManager.h"
#include "select/MenuButtonFace.h"
#include "ui/menu/Button.h"

#include <new>

using zf::core::PointUtils;

// Each type from PRESENT to MENU needs an entry, since the loop in initWithMode() looks it up with
// at(). The logo has its own constant.
const std::map<HomeMenuLayer::ButtonType, std::string> HomeMenuLayer::BUTTON_FILENAMES = {
    {PRESENT, "home_btn_present.png"}, {PEN, "home_btn_pen.png"},           {SHARE, "home_btn_share_android.png"},
    {MAKE, "home_btn_make.png"},       {MENU, "home_btn_menu_android.png"},
};

namespace {

// One pass of the make button's wobble, 3.2 s.
platform::FiniteTimeAction* wobblePass()
{
    // Each Spawn counts once, as its parts run together for 0.2 seconds. The pass ends at scale 1
    // and angle 0, where the next one starts, so repeats join without a jump.
    return platform::Sequence::create(
        platform::DelayTime::create(0.85f), platform::ScaleTo::create(0.2f, 1.1f),
        platform::ScaleTo::create(0.2f, 1.0f), platform::DelayTime::create(0.3f),
        platform::Spawn::create(platform::ScaleTo::create(0.2f, 1.1f), platform::RotateTo::create(0.2f, -10.0f)),
        platform::RotateTo::create(0.4f, 10.0f),
        platform::Spawn::create(platform::ScaleTo::create(0.2f, 1.0f), platform::RotateTo::create(0.2f, 0.0f)),
        platform::DelayTime::create(0.85f));
}

} // namespace

HomeMenuLayer::EventListener* HomeMenuLayer::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr);
}

HomeMenuLayer* HomeMenuLayer::create(LevelSelect::Mode mode)
{
    auto* layer = new (std::nothrow) HomeMenuLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithMode(mode));
}

HomeMenuLayer::~HomeMenuLayer()
{
    // Leaves the list before the members go. The base destructor removes it once more, which then
    // finds nothing.
    UserServiceManager::getInstance()->removeObserver(this);
    platform::safeRelease(_listener);
}

bool HomeMenuLayer::initWithMode(LevelSelect::Mode mode)
{
    if (!Menu::init()) {
        return false;
    }
    setContentSize(platform::Size(platform::Director::getInstance()->getWinSize().width, HEIGHT));
    setAnchorPoint(platform::Vec2(0.0f, 0.0f));
    const bool tutorial = LevelManager::getInstance()->isInTutorial();
    const auto callback = [this](platform::Ref* sender) { onButtonTouched(sender); };

    Button* logo = Button::create(menuButtonFace(LOGO_FILENAME), callback);
    // A logo that cannot be made is left out, and the bar is still built.
    if (logo != nullptr) {
        logo->setPosition(PointUtils::pointToParent(logo, this, PointUtils::HPos::LEFT, PointUtils::VPos::BOTTOM,
                                                    PointUtils::Margin(LOGO_LEFT_MARGIN, BUTTON_BOTTOM_MARGIN)));
        logo->setTag(LOGO);
        addChild(logo);
        if (tutorial) {
            logo->setEnabled(false);
            // Set after disabling, this gives the logo an enabled button's opacity; the other
            // buttons get no such reset.
            logo->setOpacity(Button::ENABLED_OPACITY);
        }
    }

    const bool beginner = UserDataManager::getInstance()->isBeginner();
    for (int value = MENU; value >= PRESENT; --value) {
        const auto type = static_cast<ButtonType>(value);
        // Nothing adds the make button later, so a player who stops being a beginner gets it only
        // in a newly created bar.
        if (type == MAKE && beginner) {
            continue;
        }
        Button* button = Button::create(menuButtonFace(BUTTON_FILENAMES.at(type)), callback);
        if (button == nullptr) {
            continue;
        }
        button->setTag(type);
        addChild(button);
        if (type == MAKE && mode != LevelSelect::BUILDER_STAGES) {
            wobble(button);
        }
        if (tutorial) {
            button->setEnabled(false);
        }
        if (type == PRESENT) {
            // Made even when there is nothing to receive and merely hidden, so that a later login
            // can reveal it.
            _presentButton = button;
            _presentButton->setVisible(hasReceivablePresents());
        }
    }
    // Needs the finished row, as a button's place depends on which others exist.
    arrangeMenuButton();
    UserServiceManager::getInstance()->addObserver(this);
    return true;
}

bool HomeMenuLayer::hasReceivablePresents()
{
    return !PresentManager::getInstance()->getReceivablePresents().empty();
}

void HomeMenuLayer::wobble(Button* button)
{
    std::vector<platform::FiniteTimeAction*> passes;
    for (int pass = 0; pass < WOBBLE_PASSES; ++pass) {
        passes.push_back(wobblePass());
    }
    // Five passes of 3.2 seconds make 16 seconds, after which the button rests.
    button->runAction(platform::Sequence::createWithActions(passes));
}

void HomeMenuLayer::setEventListener(EventListener* listener)
{
    platform::assignRetained(_listener, listener);
}

void HomeMenuLayer::arrangeMenuButton()
{
    const bool presents = hasReceivablePresents();
    const bool beginner = UserDataManager::getInstance()->isBeginner();
    // Counts only the buttons placed. With everything in use, menu takes 0, make 1, share 2, pen 3
    // and present 4; for a beginner share moves up to 1, leaving no gap.
    int slot = 0;
    for (int value = MENU; value >= PRESENT; --value) {
        if ((value == PRESENT && !presents) || (value == MAKE && beginner)) {
            continue;
        }
        auto* button = dynamic_cast<Button*>(getChildByTag(value));
        // A button that could not be created takes no slot either.
        if (button == nullptr) {
            continue;
        }
        platform::Vec2 position =
            PointUtils::pointToParent(button, this, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM,
                                      PointUtils::Margin(BUTTON_RIGHT_MARGIN, BUTTON_BOTTOM_MARGIN));
        // Shifts by the button's own width: one 90 wide in slot 2 lands 180 left of the right-hand
        // place. The spacing is therefore even only while the widths are equal.
        position.x -= static_cast<float>(slot) * button->getContentSize().width;
        button->setPosition(position);
        ++slot;
    }
}

void HomeMenuLayer::updatePresentButton()
{
    // Changes visibility here because arrangeMenuButton() only sets positions. The present button
    // comes last in the row, so its coming or going does not move the others.
    if (_presentButton != nullptr) {
        _presentButton->setVisible(hasReceivablePresents());
    }
    arrangeMenuButton();
}

void HomeMenuLayer::didFinishLogin()
{
    updatePresentButton();
}

void HomeMenuLayer::onButtonTouched(platform::Ref* sender)
{
    auto* node = dynamic_cast<platform::Node*>(sender);
    if (node == nullptr) {
        return;
    }
    const auto type = static_cast<ButtonType>(node->getTag());
    // The listener hears of the touch before any popup is opened. For the logo, share and make
    // buttons this call is all that happens.
    if (_listener != nullptr && _listener->onMenuButtonTouched) {
        _listener->onMenuButtonTouched(type);
    }
    switch (type) {
    case PRESENT:
        openPresentBox();
        break;
    case PEN:
        PopupManager::getInstance()->open(PenSelectPopup::create(nullptr), nullptr);
        break;
    case MENU:
        MenuPopupProcedure::process(MenuPopupProcedure::HOME_MENU);
        break;
    default:
        break;
    }
}

void HomeMenuLayer::openPresentBox()
{
    PopupManager::getInstance()->open(
        PresentPopup::create(PresentManager::getInstance()->getReceivablePresents(),
                             [](PresentPopup* popup, PresentData* present) {
                                 // The list is fetched again after the receipt because the popup
                                 // still holds the earlier one. The lambda captures nothing, so it
                                 // does not depend on this layer staying alive.
                                 PresentManager::getInstance()->receivePresent(present->getPresentId());
                                 popup->setPresents(PresentManager::getInstance()->getReceivablePresents());
                             }),
        nullptr);
}
