/*
 * Builds, searches and hides the cards of one page. Filling the cell discards the former cards and
 * makes new ones in slot order, each with the state FestivalManager gives for its stage. The
 * resulting card list is what the lookups by index and by point and the hiding animation work on.
 */
#include "select/standin/FestivalTableViewCell.h"

#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Spawn.h"
#include "select/StageDataUtil.h"
#include "select/standin/FestivalLevelCard.h"
#include "select/standin/FestivalManager.h"
#include "select/standin/FestivalStageData.h"

#include <algorithm>
#include <new>

namespace {
constexpr float HIDDEN_SCALE = 0.3f;
}

FestivalTableViewCell* FestivalTableViewCell::create(const platform::Size& size)
{
    auto* cell = new (std::nothrow) FestivalTableViewCell();
    return platform::autoreleaseIfInitialized(cell, cell != nullptr && cell->initWithSize(size));
}

void FestivalTableViewCell::createFestivalContent(const std::vector<FestivalStageData*>& stages, bool affordEnoughSpace)
{
    // A recycled cell still carries its former page, so those cards leave the scene before the
    // list naming them is cleared.
    for (FestivalLevelCard* card : _festivalCards) {
        card->removeFromParent();
    }
    _festivalCards.clear();
    const int perCell = StageDataUtil::getStagePerCell(affordEnoughSpace);
    // A short page gives fewer cards, and stages beyond a full page are ignored.
    const int count = std::min(perCell, static_cast<int>(stages.size()));
    FestivalManager* festivals = FestivalManager::getInstance();
    for (int slot = 0; slot < count; ++slot) {
        FestivalStageData* stage = stages[static_cast<std::size_t>(slot)];
        // Asked of the manager by stage id; the state stored in the stage data is not used here.
        const festival::stage::State state = festivals->getState(stage->getRemoteInformation().stageId);
        FestivalLevelCard* card = FestivalLevelCard::create(stage, LevelCard::SMALL, state);
        if (card == nullptr) {
            // The slot stays empty and later cards keep their own places.
            continue;
        }
        // Laid out by the full page size, not by count, so a short page places its cards as a full
        // one does.
        card->setPosition(calcCardPosition(slot, perCell, card->getContentSize()));
        card->setTag(slot);
        // Earlier slots get the higher order: at 12 per cell, slot 0 gets 12 and slot 11 gets 1.
        addChild(card, perCell - slot);
        _festivalCards.pushBack(card);
    }
}

FestivalLevelCard* FestivalTableViewCell::getFestivalCard(const stage::Index& index) const
{
    for (FestivalLevelCard* card : _festivalCards) {
        if (card->getStageData() != nullptr && card->getStageData()->getIndex() == index) {
            return card;
        }
    }
    return nullptr;
}

FestivalLevelCard* FestivalTableViewCell::getTouchedFestivalCard(const platform::Vec2& point) const
{
    for (FestivalLevelCard* card : _festivalCards) {
        // Hidden cards cannot be hit, and where boxes overlap the card earliest in the list wins.
        if (card->isVisible() && card->getBoundingBox().containsPoint(point)) {
            return card;
        }
    }
    return nullptr;
}

void FestivalTableViewCell::hideWithAnimation()
{
    for (FestivalLevelCard* card : _festivalCards) {
        // Both actions run together for the same time. The cards stay in the list and in the cell
        // afterwards.
        card->runAction(platform::Spawn::create(platform::ScaleTo::create(ANIMATION_DURATION, HIDDEN_SCALE),
                                                platform::FadeOut::create(ANIMATION_DURATION)));
    }
}
