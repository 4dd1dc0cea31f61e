/*
 * Shows a picture with a record and a site button below it, and passes each press to one choice
 * callback together with the popup. The popup starts no recording itself: its owner acts on the
 * choice and then calls refreshVideoButton, which alone sets the buttons' look for the recording
 * state.
 */
#include "menu/VideoPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "menu/PopupButton.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
const platform::Size CARD_SIZE(920, 500);
const platform::Color3B RECORDING_COLOR(255, 0, 0);
constexpr int BUTTON_SPACING = 40;
constexpr float BUTTON_GAP = 30.0f;
} // namespace

VideoPopup* VideoPopup::create(bool recording, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) VideoPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(recording, callback));
}

bool VideoPopup::initWithCallback(bool recording, const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, CARD_SIZE)) {
        return false;
    }
    _choiceCallback = callback;
    platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("everyplay.png");
    if (picture != nullptr) {
        picture->setPosition(
            PointUtils::pointToParent(picture, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
        card->addChild(picture);
    }
    // Makes a button handler for a given choice. The inner lambda copies choice, because the
    // parameter is gone once report returns, and reads the callback from the popup at press time.
    const auto report = [this](Choice choice) {
        return [this, choice](platform::Ref*) {
            if (_choiceCallback) {
                _choiceCallback(this, choice);
            }
        };
    };
    HorizontalMenu* row = HorizontalMenu::create(BUTTON_SPACING);
    _recordButton = PopupButton::create("VIDEO_POPUP_RECSTART", allowColor, report(RECORD));
    _siteButton = PopupButton::create("VIDEO_POPUP_GOTO_SITE", allowColor, report(SITE));
    // Both buttons must exist from here on, as refreshVideoButton uses them without a check.
    if (row == nullptr || _recordButton == nullptr || _siteButton == nullptr) {
        return false;
    }
    row->add(_recordButton);
    row->add(_siteButton);
    if (picture != nullptr) {
        // The row is laid out relative to the picture, which therefore has to be positioned first;
        // with no picture the row takes the centre of the card.
        row->setPosition(PointUtils::pointToSibling(row, picture, PointUtils::HPos::CENTER,
                                                    PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(BUTTON_GAP)));
    } else {
        row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    }
    card->addChild(row);
    // Applied last so that a popup opened during a recording replaces the start caption and
    // colours given above.
    refreshVideoButton(recording);
    return true;
}

void VideoPopup::refreshVideoButton(bool recording)
{
    _showingRecording = recording;
    _recordButton->setFrameColor(recording ? RECORDING_COLOR : allowColor);
    _recordButton->setString(
        LocalizeManager::getInstance()->localize(recording ? "VIDEO_POPUP_RECSTOP" : "VIDEO_POPUP_RECSTART"));
    _siteButton->setFrameColor(recording ? denyColor : allowColor);
    // The colour alone would not block presses, so the site button is also disabled until
    // recording stops.
    _siteButton->setEnabled(!recording);
}
