/*
 * Shows stage cards in left-aligned rows above a challenge button. The stages are cut to the card
 * limit for display, but the full list is kept and handed to the callback together with the popup
 * and the choice. The button doesn't close the popup, so whoever supplies the callback has to do
 * that. Failing to create the column, a row or the button fails the popup, whereas a card that
 * can't be created is just skipped.
 */
#include "festival/popup/FestivalUnlockAreaPopup.h"

#include "app/common/LocalizeManager.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "platform/render/LayerColor.h"
#include "platform/ui/Menu.h"
#include "ui/AlignedNode.h"
#include "ui/menu/RoundButton.h"

#include <algorithm>
#include <new>

using zf::core::PointUtils;

namespace {
constexpr int ROW_MARGIN = 20;
constexpr int CARD_MARGIN = 40;
constexpr int BUTTON_FONT_SIZE = 30;
constexpr float BUTTON_MARGIN = 20.0f;
} // namespace

FestivalUnlockAreaPopup* FestivalUnlockAreaPopup::create(const platform::Vector<FestivalStageData*>& stages,
                                                         const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) FestivalUnlockAreaPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithStages(stages, callback));
}

bool FestivalUnlockAreaPopup::initWithStages(const platform::Vector<FestivalStageData*>& stages,
                                             const ChoiceCallback& callback)
{
    // The base gets no callback, so closing the popup without a choice isn't reported to the
    // opener.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    _stages = stages;
    AlignedNode* column = AlignedNode::create(AlignedNode::COLUMN, ROW_MARGIN);
    if (column == nullptr) {
        return false;
    }
    column->setHPos(PointUtils::HPos::LEFT);
    const std::size_t shown = std::min(stages.size(), MAX_CARDS);
    // Each pass starts a row at index first. With 5 stages the rows start at 0 and 3, and the
    // second ends at min(6, 5) = 5, giving three cards and then two; with 8 stages, shown is 6 and
    // both rows are full. An empty list makes no row.
    for (std::size_t first = 0; first < shown; first += CARDS_PER_ROW) {
        AlignedNode* row = AlignedNode::create(AlignedNode::ROW, CARD_MARGIN);
        if (row == nullptr) {
            return false;
        }
        for (std::size_t i = first; i < std::min(first + CARDS_PER_ROW, shown); ++i) {
            // Inside this block the local card hides the popup's own card, to which the column is
            // added below.
            if (FestivalLevelCard* card =
                    FestivalLevelCard::create(stages.at(i), LevelCard::SMALL, festival::stage::UNLOCKED)) {
                card->setScale(CARD_SCALE);
                row->addChild(card);
            }
        }
        column->addChild(row);
    }
    column->setPosition(PointUtils::pointToParent(column, card, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    card->addChild(column);
    _column = column;

    // The button's handler captures this copy by value, since the stages parameter is a reference
    // that may be gone by the time of the tap.
    const platform::Vector<FestivalStageData*> listed = stages;
    RoundButton* challenge = RoundButton::create(
        LocalizeManager::getInstance()->localize(getLocalizeKeyPrefix() + "CHALLENGE"), BUTTON_FONT_SIZE,
        platform::Color3B::WHITE, RoundButton::DEFAULT_SIZE,
        [this, listed, callback](platform::Ref*) {
            if (callback) {
                callback(this, listed, festival_unlock::CHALLENGE);
            }
        },
        allowColor, RoundFrame::FRAMELESS);
    if (challenge == nullptr) {
        return false;
    }
    challenge->setPosition(PointUtils::pointToParent(challenge, menu, PointUtils::HPos::CENTER,
                                                     PointUtils::VPos::BOTTOM, PointUtils::Margin(BUTTON_MARGIN)));
    menu->addChild(challenge);
    _challengeButton = challenge;
    return true;
}

// Reads the cards back from the node tree, row by row, so skipped cards are missing and the result
// can be shorter than getStages().
std::vector<platform::Node*> FestivalUnlockAreaPopup::getCards() const
{
    std::vector<platform::Node*> cards;
    if (_column != nullptr) {
        for (platform::Node* row : _column->getChildren()) {
            for (platform::Node* card : row->getChildren()) {
                cards.push_back(card);
            }
        }
    }
    return cards;
}
