/*
 * Builds the update prompt in the shape its type asks for. The festival type is handed to its own
 * class; the others are built here, where FORCE loses each way to dismiss it and keeps a single
 * button. A tap passes the choice to the stored callback, and the popup stays open until the
 * receiver closes it.
 */
#include "menu/notice/VersionUpPopup.h"

#include "core/PointUtils.h"
#include "festival/popup/FestivalVersionUpPopup.h"
#include "menu/PopupButton.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/menu/RoundButton.h"

#include <new>
#include <vector>

using zf::core::PointUtils;

namespace {
constexpr const char* ICON_FRAME = "versionup_icon_android.png";
constexpr float ICON_GAP = 40.0f;
constexpr float ICON_SHIFT = 57.0f;
constexpr int BUTTON_SPACING = 40;
constexpr float BUTTON_BOTTOM = 40.0f;
} // namespace

VersionUpPopup* VersionUpPopup::create(Type type, const ChoiceCallback& callback)
{
    if (type == FESTIVAL) {
        return FestivalVersionUpPopup::create(type, callback);
    }
    auto* popup = new (std::nothrow) VersionUpPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->init(type, callback));
}

bool VersionUpPopup::init(Type type, const ChoiceCallback& callback)
{
    // The type names the popup's keys, so it is known before the title is made.
    _type = type;
    // NONE is refused before the base card is built, so a prompt without a real type cannot be
    // created.
    if (type == NONE || !ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _choiceCallback = callback;
    if (type == FORCE) {
        // The pointer is cleared along with the removal, because the button may be destroyed once
        // its parent lets go of it.
        closeButton->removeFromParent();
        closeButton = nullptr;
        setBackButtonClosable(false);
    }
    if (platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName(ICON_FRAME)) {
        icon->setPosition(PointUtils::pointToSibling(icon, titleLabel, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(ICON_GAP)) +
                          platform::Vec2(ICON_SHIFT, 0.0f));
        card->addChild(icon);
    }
    std::vector<platform::MenuItem*> buttons;
    // DENY is neither made nor added for FORCE, so the row holds ALLOW alone and _denyButton keeps
    // its null.
    if (type != FORCE) {
        _denyButton = createButton("DENY", denyColor, DENY);
        buttons.push_back(_denyButton);
    }
    _allowButton = createButton("ALLOW", allowColor, ALLOW);
    buttons.push_back(_allowButton);
    return PopupButton::addRow(card, BUTTON_SPACING, BUTTON_BOTTOM, buttons) != nullptr;
}

platform::MenuItem* VersionUpPopup::createButton(const char* key, const platform::Color3B& frameColor, Choice choice)
{
    return PopupButton::create(getLocalizeKeyPrefix() + key, frameColor, [this, choice](platform::Ref*) {
        if (_choiceCallback) {
            _choiceCallback(this, choice);
        }
    });
}

// Swallows the key for FORCE before the base class sees it, which backs up the
// setBackButtonClosable(false) made in init.
void VersionUpPopup::onAndroidBackKeyTouched()
{
    if (_type != FORCE) {
        ClosablePopup::onAndroidBackKeyTouched();
    }
}
