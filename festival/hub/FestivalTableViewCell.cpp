/*
 * Fills one table page with level cards. createContent turns the page number into a range of
 * positions in the pack, asks the festival manager for each stage's state and hands the resulting
 * cards to the base cell for placing. The same cell can be filled again for another page, as the
 * table reuses its cells.
 */
#include "festival/hub/FestivalTableViewCell.h"

#include "festival/FestivalManager.h"
#include "festival/data/FestivalPackData.h"
#include "festival/data/FestivalStageData.h"
#include "festival/hub/FestivalLevelCard.h"
#include "select/StageDataUtil.h"

#include <new>

using zf::core::PointUtils;

FestivalTableViewCell* FestivalTableViewCell::create(const platform::Size& size)
{
    auto* cell = new (std::nothrow) FestivalTableViewCell();
    return platform::autoreleaseIfInitialized(cell, cell != nullptr && cell->initWithCellSize(size));
}

bool FestivalTableViewCell::initWithCellSize(const platform::Size& size)
{
    if (!initWithSize(size)) {
        return false;
    }
    setContentSize(size);
    return true;
}

void FestivalTableViewCell::createContent(FestivalPackData* pack, int page, bool affordEnoughSpace)
{
    // Runs before the checks, so the cell is prepared for new content even when the pack is null
    // or the page negative.
    beginContent(affordEnoughSpace);
    if (pack == nullptr || page < 0) {
        return;
    }
    const platform::Vector<FestivalStageData*> stages = pack->getStages();
    // This must match the page size FestivalTable divides by, or stages would be repeated or left
    // out between pages.
    const int perPage = StageDataUtil::getStagePerCell(affordEnoughSpace);
    FestivalManager* festivals = FestivalManager::getInstance();
    for (int slot = 0; slot < perPage; ++slot) {
        const std::size_t position =
            static_cast<std::size_t>(page) * static_cast<std::size_t>(perPage) + static_cast<std::size_t>(slot);
        // The last page may be partial: with 20 stages at 12 a page, page 1 starts at position 12
        // and stops at slot 8.
        if (position >= stages.size()) {
            break;
        }
        FestivalStageData* stage = stages.at(position);
        if (FestivalLevelCard* card =
                FestivalLevelCard::create(stage, LevelCard::SMALL, festivals->getState(stage->getStageId()))) {
            placeCard(card, slot, perPage);
        }
    }
}

void FestivalTableViewCell::hideWithAnimation()
{
    // The target is worked out for each card in turn, since pointToParent takes the card itself
    // into account.
    shrinkCardsTo([this](LevelCard* card) {
        return PointUtils::pointToParent(card, this, PointUtils::HPos::RIGHT, PointUtils::VPos::BOTTOM,
                                         PointUtils::Margin(-30.0f, 10.0f));
    });
}
