/*
 * Builds the card's text once, from the connection state at creation, and does not update it
 * later. The base popup's init has to succeed first, because the content node is sized from and
 * attached to the card it sets up.
 */
#include "menu/ProfilePopup.h"

#include "app/LocalizeManager.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"
#include "player/UserDataManager.h"
#include "core/bridge/GamePlatformManager.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float TEXT_FONT_SIZE = 28.0f;
const platform::Color3B TEXT_COLOR(69, 69, 69);
} // namespace

ProfilePopup* ProfilePopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) ProfilePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool ProfilePopup::initWithCallback(const Callback& callback)
{
    if (!ClosablePopup::init(callback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _content = platform::Node::create();
    if (_content == nullptr) {
        return false;
    }
    // Taking the card's size lets the label be centred against this node and still sit in the
    // middle of the card.
    _content->setContentSize(card->getContentSize());
    card->addChild(_content);
    _showingProfile = zf::core::GamePlatformManager::getInstance()->isConnected();
    const std::string text = _showingProfile ? UserDataManager::getInstance()->getName()
                                             : LocalizeManager::getInstance()->localize("PROFILE_POPUP_CONNECT_DESCRIPTION");
    // Without a label the popup still opens, just with no text, whereas a failed base init or
    // content node stops the creation.
    if (platform::Label* label = zf::core::LabelUtils::createLabel(text, TEXT_FONT_SIZE, TEXT_COLOR)) {
        label->setPosition(PointUtils::pointToParent(label, _content, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        _content->addChild(label);
    }
    return true;
}
