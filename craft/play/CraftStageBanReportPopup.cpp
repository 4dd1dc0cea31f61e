/*
 * Builds the report question on a closable popup: an icon under the title and a row with DENY and
 * ALLOW under the icon. Both buttons run handlers made by one small factory, which pass this popup
 * and the choice to the owner's callback. Nothing here closes the popup after a choice.
 */
#include "craft/play/CraftStageBanReportPopup.h"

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
constexpr float ICON_MARGIN = 40.0f;
constexpr float ROW_MARGIN = 30.0f;
} // namespace

CraftStageBanReportPopup* CraftStageBanReportPopup::create(const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftStageBanReportPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithCallback(callback));
}

bool CraftStageBanReportPopup::initWithCallback(const ChoiceCallback& callback)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    LocalizeManager* texts = LocalizeManager::getInstance();
    const std::string prefix = getLocalizeKeyPrefix();
    // Called with a choice, this returns the touch handler for that button. The handler holds its
    // own copies of the callback and the choice, since both are used long after this method has
    // returned. An empty callback makes the touch do nothing.
    const auto reporter = [this, callback](Choice choice) {
        return [this, callback, choice](platform::Ref*) {
            if (callback) {
                callback(this, choice);
            }
        };
    };
    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    _denyButton = CraftPopupParts::createButton(texts->localize(prefix + "DENY"), denyColor, reporter(DENY));
    _allowButton = CraftPopupParts::createButton(texts->localize(prefix + "ALLOW"), allowColor, reporter(ALLOW));
    // The buttons are required, unlike the icon below: without them the question could not be
    // answered.
    if (row == nullptr || _denyButton == nullptr || _allowButton == nullptr) {
        return false;
    }
    row->add(_denyButton);
    row->add(_allowButton);
    // The row hangs from the icon if there is one and from the title otherwise, so a missing
    // picture only moves the buttons up.
    platform::Node* above = titleLabel;
    if (platform::Sprite* icon = platform::Sprite::createWithSpriteFrameName("report.png")) {
        icon->setPosition(PointUtils::pointToSibling(icon, titleLabel, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::OUTSIDE_BOTTOM,
                                                     PointUtils::Margin(0.0f, ICON_MARGIN)));
        card->addChild(icon);
        above = icon;
    }
    row->setPosition(PointUtils::pointToSibling(row, above, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_BOTTOM,
                                                PointUtils::Margin(0.0f, ROW_MARGIN)));
    card->addChild(row);
    return true;
}
