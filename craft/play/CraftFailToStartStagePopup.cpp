/*
 * Builds the card that explains why a stage could not be started, with a close button and, after a
 * network error, a retry button beside it. The factory turns away an outcome that has no message
 * key; the initializer then lays out title, optional picture, message and button row. Answers from
 * the row and from the inherited close path meet in one reporting method, which calls the callback
 * stored at creation. The row buttons leave the closing to that callback.
 */
#include "craft/play/CraftFailToStartStagePopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <map>
#include <new>
#include <string>

using zf::core::PointUtils;
namespace result = craft::deep_link::result;

namespace {
constexpr float PICTURE_MARGIN = 20.0f;

// create() uses membership here as its validity check, so a new outcome needs a row before it can
// open a popup.
const std::map<result::Type, std::string> messageKeys = {
    {result::SUCCESS, "CRAFT_FAIL_TO_START_STAGE_POPUP_SUCCESS"},
    {result::YET_BEGINNER, "CRAFT_FAIL_TO_START_STAGE_POPUP_YET_BEGINNER"},
    {result::NETWORK_ERROR, "CRAFT_FAIL_TO_START_STAGE_POPUP_NETWORK_ERROR"},
    {result::BAD_STAGE_ID, "CRAFT_FAIL_TO_START_STAGE_POPUP_BAD_STAGE_ID"},
};
} // namespace

CraftFailToStartStagePopup* CraftFailToStartStagePopup::create(result::Type outcome, const ChoiceCallback& callback)
{
    // Must come first: initWithResult() reads the map with at(), which throws for a missing key. A
    // cast value such as 4 ends here with null.
    if (messageKeys.count(outcome) == 0) {
        return nullptr;
    }
    auto* popup = new (std::nothrow) CraftFailToStartStagePopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithResult(outcome, callback));
}

bool CraftFailToStartStagePopup::initWithResult(result::Type outcome, const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _onChoice = callback;
    LocalizeManager* texts = LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();
    _message = CraftPopupParts::createText(texts->localize(messageKeys.at(outcome)));
    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    _closeChoiceButton = CraftPopupParts::createButton(texts->localize("COMMON_CLOSE_BUTTON"), denyColor,
                                                       [this](platform::Ref*) { report(CLOSE); });
    if (_message == nullptr || row == nullptr || _closeChoiceButton == nullptr) {
        return false;
    }
    row->add(_closeChoiceButton);
    // For other outcomes _retryButton stays null and the row holds the close button alone.
    if (outcome == result::NETWORK_ERROR) {
        _retryButton = CraftPopupParts::createButton(texts->localize(prefix + "RETRY"), allowColor,
                                                     [this](platform::Ref*) { report(RETRY); });
        if (_retryButton == nullptr) {
            return false;
        }
        row->add(_retryButton);
    }
    // The node the message hangs under: the picture if its frame loads, otherwise the title.
    platform::Node* above = titleLabel;
    float margin = 0.0f;
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("create_failed.png")) {
        picture->setPosition(PointUtils::pointToSibling(picture, titleLabel, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(0.0f, PICTURE_MARGIN)));
        card->addChild(picture);
        above = picture;
    } else {
        // Without a picture the message takes over the gap of 20 below the title. With one, that
        // gap is already spent above the picture, and the message follows it with margin 0.
        margin = PICTURE_MARGIN;
    }
    _message->setPosition(PointUtils::pointToSibling(
        _message, above, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_BOTTOM, PointUtils::Margin(0.0f, margin)));
    card->addChild(_message);
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(0.0f, CraftPopupParts::ROW_BOTTOM_MARGIN)));
    card->addChild(row);
    return true;
}

void CraftFailToStartStagePopup::onTouchButton(platform::Ref* sender)
{
    // The callback may drop the last reference to the popup, so the popup holds itself until the
    // base handler has run. autorelease() puts off the matching release instead of destroying the
    // object inside its own method.
    retain();
    report(CLOSE);
    ClosablePopup::onTouchButton(sender);
    autorelease();
}

void CraftFailToStartStagePopup::report(Choice choice)
{
    if (_onChoice) {
        _onChoice(this, choice);
    }
}
