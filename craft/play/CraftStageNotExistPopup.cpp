/*
 * Builds the notice card from top to bottom: title, optional picture, description, and a row
 * holding the back button. Each piece is placed relative to the one above it, except the row,
 * which is tied to the card's bottom edge. The texts and the button are required and a missing one
 * fails the whole popup, while a missing picture only changes the layout.
 */
#include "craft/play/CraftStageNotExistPopup.h"

#include "app/common/LocalizeManager.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr float PICTURE_MARGIN = 30.0f;
constexpr float DESCRIPTION_MARGIN = 20.0f;
} // namespace

CraftStageNotExistPopup* CraftStageNotExistPopup::create(const Callback& callback)
{
    auto* popup = new (std::nothrow) CraftStageNotExistPopup();
    // The null test comes first because the nothrow new can return null, and initialization must
    // not run on that.
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool CraftStageNotExistPopup::initWithCallback(const Callback& closeCallback)
{
    // The base must be set up first: the title and card used below come from it.
    if (!ClosablePopup::init(closeCallback, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    const std::string prefix = getLocalizeKeyPrefix();
    LocalizeManager* texts = LocalizeManager::getInstance();
    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    // The button forwards to the inherited touch handler, so it takes the same way out as the
    // close button.
    _backButton = CraftPopupParts::createButton(texts->localize(prefix + "BACK"), allowColor,
                                                [this](platform::Ref* sender) { onTouchButton(sender); });
    platform::Label* description = CraftPopupParts::createText(texts->localize(prefix + "DESCRIPTION"));
    // Checked before anything is added to the card, so a failure leaves no half-built content.
    if (row == nullptr || _backButton == nullptr || description == nullptr) {
        return false;
    }
    // The node the description hangs under: the picture if it could be created, otherwise the
    // title, so no gap is left for a missing picture.
    platform::Node* above = titleLabel;
    if (platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("stage_not_exist.png")) {
        picture->setPosition(PointUtils::pointToSibling(picture, titleLabel, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(0.0f, PICTURE_MARGIN)));
        card->addChild(picture);
        above = picture;
    }
    description->setPosition(PointUtils::pointToSibling(description, above, PointUtils::HPos::CENTER,
                                                        PointUtils::VPos::OUTSIDE_BOTTOM,
                                                        PointUtils::Margin(0.0f, DESCRIPTION_MARGIN)));
    card->addChild(description);
    row->add(_backButton);
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(0.0f, CraftPopupParts::ROW_BOTTOM_MARGIN)));
    card->addChild(row);
    return true;
}
