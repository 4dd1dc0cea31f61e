/*
 * Lays out a closable card with a lock picture and the unlock condition stacked in a column, above
 * a close button at the bottom. The parts are created and checked before they are attached, and
 * the column is placed last because its position depends on the title, the button and its own
 * contents.
 */
#include "craft/play/CraftObjectLockedPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "ui/AlignedNode.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr int COLUMN_SPACING = 10;
constexpr float BUTTON_MARGIN = 30.0f;
} // namespace

CraftObjectLockedPopup* CraftObjectLockedPopup::create(int areaNumber)
{
    auto* popup = new (std::nothrow) CraftObjectLockedPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithArea(areaNumber));
}

bool CraftObjectLockedPopup::initWithArea(int areaNumber)
{
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, COLUMN_SPACING);
    _condition =
        CraftPopupParts::createText(LocalizedTemplate::localize(getLocalizeKeyPrefix() + "CONDITION", {areaNumber}));
    RoundButton* button =
        CraftPopupParts::createButton(LocalizeManager::getInstance()->localize("COMMON_CLOSE_BUTTON"), allowColor,
                                      [this](platform::Ref* sender) { onTouchButton(sender); });
    // Nothing has been added to the card or the menu yet, so giving up here leaves no half-built
    // layout.
    if (column == nullptr || _condition == nullptr || button == nullptr) {
        return false;
    }
    button->setPosition(PointUtils::pointToParent(button, menu, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                                  PointUtils::Margin(0.0f, BUTTON_MARGIN)));
    menu->addChild(button);
    // The picture is optional: without its frame the column holds the condition text alone.
    if (platform::Sprite* lock = platform::Sprite::createWithSpriteFrameName("lock.png")) {
        column->addChild(lock);
    }
    column->addChild(_condition);
    card->addChild(column);

    // The label's lower edge is its position less the share of its height below the anchor: at y
    // 450, height 40 and anchor 0.5 this gives 430.
    const float titleBottom =
        titleLabel->getPositionY() - titleLabel->getContentSize().height * titleLabel->getAnchorPoint().y;
    // The upper edge adds the share above the anchor instead: at y 70, height 80 and anchor 0.5
    // this gives 110.
    const float buttonTop =
        button->getPositionY() + button->getContentSize().height * (1.0f - button->getAnchorPoint().y);
    // Measured only after the children are in, since the column's size depends on them.
    column->setPosition(PointUtils::pointToParent(column, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    // Moves the column from the card's middle to the middle of the free space. With the edges 430
    // and 110 on a card 500 high, the free middle is 270, so the column rises by 20. The title,
    // the button and the card must share one origin for this to hold.
    column->setPositionY(column->getPositionY() + (titleBottom + buttonTop) / 2.0f -
                         card->getContentSize().height / 2.0f);
    return true;
}
