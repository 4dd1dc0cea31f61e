/*
 * Builds the small plates shown on stage cards. Each create method picks an icon frame, a text and
 * colours and passes them to makeBoard(), which has makeBoardBackground() size the plate and place
 * the parts. A part that cannot be created makes the whole board null, and addToCorner() accepts
 * null, so a card then simply goes without its plate.
 */
#include "select/card/BoardFactory.h"

#include "app/common/LocalizeManager.h"
#include "app/common/StringUtil.h"
#include "app/common/TimeUtil.h"
#include "core/PointUtils.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

#include <cstdio>

using namespace platform;
using zf::core::PointUtils;

namespace {

const Color3B WHITE(255, 255, 255);
const Color3B GREY(115, 115, 115);
const Color3B LIKE_BLUE(115, 186, 232);
const Color3B LIKE_GROUND(228, 240, 251);
const Color3B CLEAR_GROUND(172, 139, 190);
const Color3B BUILDER_GROUND(182, 157, 69);
// The middle area that stretches, starting 8 in from the corner and 16 by 16 in size. The border
// around it keeps its shape however wide the text makes the plate.
const Rect BACK_CENTRE(8, 8, 16, 16);

// The plate around an icon and a label: 5 points left of the icon, 10 between icon and
// text, 15 right of the text; both centred vertically. Null when a part is missing.
NineSliceSprite* makeBoardBackground(Sprite* icon, Label* label)
{
    if (icon == nullptr || label == nullptr) {
        return nullptr;
    }
    NineSliceSprite* board = NineSliceSprite::createWithSpriteFrameName(BoardFactory::BACK_FRAME, BACK_CENTRE);
    if (board == nullptr) {
        return nullptr;
    }
    board->setColor(GREY);
    // An icon 20 wide and a label 40 wide give 20 + 5 + 10 + 40 + 15 = 90 points; the height stays
    // at 30. The size must be set before the icon is placed, as that position is worked out from
    // the board.
    board->setContentSize(Size(icon->getContentSize().width + BoardFactory::LEFT_MARGIN + BoardFactory::ICON_GAP +
                                   label->getContentSize().width + BoardFactory::RIGHT_MARGIN,
                               BoardFactory::HEIGHT));
    icon->setPosition(PointUtils::pointToParent(icon, board, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                PointUtils::Margin(BoardFactory::LEFT_MARGIN, 0)));
    // The label is placed relative to the icon, so the icon's position has to be final by now.
    label->setPosition(PointUtils::pointToSibling(label, icon, PointUtils::HPos::OUTSIDE_RIGHT,
                                                  PointUtils::VPos::CENTER,
                                                  PointUtils::Margin(BoardFactory::ICON_GAP, 0)));
    board->addChild(icon);
    board->addChild(label);
    return board;
}

// A board of the icon frame and text in their colours, on its ground colour. An icon
// colour of null keeps the frame's own colours.
NineSliceSprite* makeBoard(const char* iconFrame, const Color3B* iconColor, const std::string& text,
                           const Color3B& textColor, const Color3B& ground)
{
    Sprite* icon = Sprite::createWithSpriteFrameName(iconFrame);
    // The icon may be null here. It is passed on as it is, and makeBoardBackground() turns it into
    // a null board.
    if (icon != nullptr && iconColor != nullptr) {
        icon->setColor(*iconColor);
    }
    NineSliceSprite* board =
        makeBoardBackground(icon, zf::core::LabelUtils::createLabel(text, BoardFactory::FONT_SIZE, textColor));
    if (board != nullptr) {
        // Replaces the grey that makeBoardBackground() gave the plate.
        board->setColor(ground);
    }
    return board;
}

} // namespace

NineSliceSprite* BoardFactory::createPrivateBoard()
{
    return makeBoard("card_private.png", nullptr, LocalizeManager::getInstance()->localize(PRIVATE_KEY), WHITE, GREY);
}

NineSliceSprite* BoardFactory::createLikeBoard(int likes)
{
    return makeBoard("card_good.png", &LIKE_BLUE, StringUtil::addComma(likes), LIKE_BLUE, LIKE_GROUND);
}

NineSliceSprite* BoardFactory::createTimeBoard(int seconds)
{
    return makeBoard("card_timer.png", nullptr, TimeUtil::getTimeString(seconds), WHITE, GREY);
}

NineSliceSprite* BoardFactory::createClearBoard(float percent)
{
    return makeBoard("card_clear_percentage.png", nullptr, clearRateText(percent), WHITE, CLEAR_GROUND);
}

NineSliceSprite* BoardFactory::createTopBuilderBoard(int rank)
{
    return makeBoard("card_ranking.png", &WHITE, StringUtil::addComma(rank), WHITE, BUILDER_GROUND);
}

void BoardFactory::addToCorner(NineSliceSprite* board, Node* card, int zOrder)
{
    if (board == nullptr) {
        return;
    }
    // The board has no parent yet, so the card is passed in explicitly to work out the corner.
    board->setPosition(PointUtils::pointToParent(board, card, PointUtils::HPos::LEFT, PointUtils::VPos::TOP,
                                                 PointUtils::Margin(CORNER_MARGIN)));
    card->addChild(board, zOrder);
}

std::string BoardFactory::clearRateText(float percent)
{
    // The exact comparison holds for a stage cleared on every play, because equal counts divide to
    // exactly 1 and give 100.
    if (percent == 100.0f) {
        return "100 %";
    }
    char text[32];
    // Two decimals already take at least four characters, so the width of 3 never pads: 0 becomes
    // "0.00 %". Text too long for the buffer would be cut off, not written past its end.
    std::snprintf(text, sizeof(text), "%3.2f %%", static_cast<double>(percent));
    return text;
}
