/*
 * Lays out a builder's stages as a grid of small cards above a single button. The stages are not
 * fetched here: they are read from the stage manager's builder folder, which has to be filled
 * before the popup is created. A touch on the button goes to the choice callback together with the
 * popup, which stays open until the receiver closes it.
 */
#include "craft/play/CraftUserInformationPopup.h"

#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "core/PointUtils.h"
#include "craft/play/CraftPopupParts.h"
#include "craft/service/StageCraftManager.h"
#include "platform/render/LayerColor.h"
#include "platform/text/Label.h"
#include "ui/LevelCard.h"
#include "ui/menu/HorizontalMenu.h"
#include "ui/menu/RoundButton.h"

#include <new>

using zf::core::PointUtils;

namespace {
constexpr int COLUMNS = 3;
constexpr float FIRST_LEFT = 50.0f;
constexpr float COLUMN_STEP = 280.0f;
constexpr float FIRST_TOP = 100.0f;
constexpr float ROW_STEP = 165.0f;
constexpr float ROW_BOTTOM_MARGIN = 10.0f;
} // namespace

CraftUserInformationPopup* CraftUserInformationPopup::create(player::Information builder,
                                                             const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftUserInformationPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithBuilder(builder, callback));
}

bool CraftUserInformationPopup::initWithBuilder(const player::Information& builder, const ChoiceCallback& callback)
{
    // No close callback is given, so closing by the close button is not passed on to the choice
    // callback.
    if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
        return false;
    }
    // The name is the format's argument, never the format.
    titleLabel->setString(LocalizedTemplate::localize(getLocalizeKeyPrefix() + "TITLE", {builder.name}));

    const auto stages = StageCraftManager::getInstance()->getStages(1, Folder::ONE_BUILDER);
    const float cardHeight = card->getContentSize().height;
    // Stops at the end of the list or at SHOWN_STAGES cards, whichever comes first; an empty list
    // simply gives a popup without cards.
    for (std::size_t i = 0; i < stages.size() && _stageCards.size() < SHOWN_STAGES; ++i) {
        LevelCard* stageCard = LevelCard::create(stages[i].structure, LevelCard::PROFILE);
        if (stageCard == nullptr) {
            continue;
        }
        // Counts the cards placed so far, not the list index, so a stage whose card could not be
        // created leaves no hole in the grid.
        const int slot = static_cast<int>(_stageCards.size());
        const platform::Size size = stageCard->getBoundingBox().size;
        const platform::Vec2 anchor = stageCard->getAnchorPoint();
        // Slots fill row by row. With a card height of 500, slot 4 is column 1 of row 1: left is
        // 50 + 280 = 330 and top is 500 - 100 - 165 = 235.
        const float left = FIRST_LEFT + COLUMN_STEP * static_cast<float>(slot % COLUMNS);
        const float top = cardHeight - FIRST_TOP - ROW_STEP * static_cast<float>(slot / COLUMNS);
        // Left and top name the card's upper left corner, while a position refers to the anchor
        // point. For a 200 by 100 card anchored at its centre, this adds 100 to left and takes 50
        // from top.
        stageCard->setPosition(platform::Vec2(left + size.width * anchor.x, top - size.height * (1.0f - anchor.y)));
        card->addChild(stageCard);
        _stageCards.push_back(stageCard);
    }

    HorizontalMenu* row = HorizontalMenu::create(CraftPopupParts::BUTTON_SPACING);
    _showButton =
        CraftPopupParts::createButton(LocalizeManager::getInstance()->localize(getLocalizeKeyPrefix() + "SHOW"),
                                      allowColor, [this, callback](platform::Ref*) {
                                          // An empty callback is allowed; the touch then does
                                          // nothing.
                                          if (callback) {
                                              callback(this, SHOW);
                                          }
                                      });
    if (row == nullptr || _showButton == nullptr) {
        return false;
    }
    row->add(_showButton);
    row->setPosition(PointUtils::pointToParent(row, card, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM,
                                               PointUtils::Margin(0.0f, ROW_BOTTOM_MARGIN)));
    card->addChild(row);
    return true;
}
