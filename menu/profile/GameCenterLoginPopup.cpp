/*
 * Builds a card that invites the player to connect to the game service, and runs the connection
 * when the button is tapped. The base popup is initialised first, because the card and menu that
 * take the content come from it; the picture and the two texts are then laid out from top to
 * bottom. A tap starts a chain of two answers, first the connection and then the user data sync.
 * The handle taken at the tap is copied into both, so the popup's button can still be reached when
 * they arrive.
 */
#include "menu/profile/GameCenterLoginPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "menu/PopupButton.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "player/data/UserDataManager.h"
#include "service/AchievementUtil.h"
#include "service/GamePlatformUtil.h"
#include "ui/menu/RoundButton.h"

#include <memory>
#include <new>

using zf::core::PointUtils;

namespace {

const platform::Size CARD_SIZE(920, 500);
const platform::Color3B TEXT_COLOR(69, 69, 69);
constexpr const char* PLATFORM_WORD = "android";
constexpr float CONNECT_BOTTOM = 30.0f;
constexpr float PICTURE_BOTTOM = 240.0f;
constexpr float URGE_FONT_SIZE = 35.0f;
constexpr float BENEFIT_FONT_SIZE = 20.0f;
constexpr float URGE_GAP = 20.0f;
constexpr float BENEFIT_GAP = 10.0f;

} // namespace

GameCenterLoginPopup* GameCenterLoginPopup::create(const Callback& callback)
{
    // The nothrow form gives null instead of throwing, and the && below keeps initWithCallback
    // from being called on that null.
    auto* popup = new (std::nothrow) GameCenterLoginPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool GameCenterLoginPopup::initWithCallback(const Callback& callback)
{
    if (!ClosablePopup::init(callback, CARD_SIZE)) {
        return false;
    }
    showConnectMessages();
    return true;
}

void GameCenterLoginPopup::showConnectMessages()
{
    _connectButton = PopupButton::create("GAME_CENTER_LOGIN_POPUP_CONNECT_GAME_PLATFORM", allowColor,
                                         [this](platform::Ref*) { onConnectTouched(); });
    // A missing button does not end the method: the picture and the texts are placed without
    // reference to it.
    if (_connectButton != nullptr) {
        _connectButton->setPosition(PointUtils::pointToParent(_connectButton, menu, PointUtils::HPos::CENTER,
                                                              PointUtils::VPos::BOTTOM,
                                                              PointUtils::Margin(CONNECT_BOTTOM)));
        menu->addChild(_connectButton);
    }
    platform::Sprite* picture =
        platform::Sprite::createWithSpriteFrameName(std::string(PLATFORM_WORD) + "_game_platform.png");
    // The texts hang on the picture in a chain, the first below the picture and the second below
    // the first. A missing link therefore ends the layout, while the popup itself still opens.
    if (picture == nullptr) {
        return;
    }
    picture->setPosition(PointUtils::pointToParent(picture, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                   PointUtils::Margin(PICTURE_BOTTOM)));
    card->addChild(picture);
    platform::Label* urge = zf::core::LabelUtils::createLabel(
        LocalizeManager::getInstance()->localize("GAME_CENTER_LOGIN_POPUP_ANDROID_URGE_CONNECT_GAME_PLATFORM"),
        URGE_FONT_SIZE, TEXT_COLOR);
    if (urge == nullptr) {
        return;
    }
    // Relies on the picture having its final position by now, so the order of these blocks
    // matters.
    urge->setPosition(PointUtils::pointToSibling(urge, picture, PointUtils::HPos::CENTER,
                                                 PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(URGE_GAP)));
    card->addChild(urge);
    platform::Label* benefit = zf::core::LabelUtils::createLabel(
        LocalizeManager::getInstance()->localize("GAME_CENTER_LOGIN_POPUP_ANDROID_GAME_PLATFORM_BENEFIT"),
        BENEFIT_FONT_SIZE, TEXT_COLOR);
    if (benefit != nullptr) {
        benefit->setPosition(PointUtils::pointToSibling(benefit, urge, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(BENEFIT_GAP)));
        card->addChild(benefit);
    }
}

void GameCenterLoginPopup::onConnectTouched()
{
    // Held by the callbacks until the answers, which may come after the popup closed.
    const std::shared_ptr<GameCenterLoginPopup> self = platform::retainedHandle(this);
    // An unsuccessful connection leaves the popup as it was, with the button in place for another
    // try.
    GamePlatformUtil::connect([self](bool connected) {
        if (!connected) {
            return;
        }
        // Signed in: the button goes whatever the sync answers.
        if (self->_connectButton != nullptr) {
            self->_connectButton->removeFromParent();
            // Cleared together with the removal, so getConnectButton gives null and a later answer
            // finds nothing to remove twice.
            self->_connectButton = nullptr;
        }
        UserDataManager::getInstance()->syncUserData([self](bool synced) {
            // Only a failed sync leads to the two achievement calls here; after a successful one
            // nothing more is done in this callback.
            if (!synced) {
                AchievementUtil::checkAchievementAreaAllClear();
                AchievementUtil::reportStageClear();
            }
        });
    });
}
