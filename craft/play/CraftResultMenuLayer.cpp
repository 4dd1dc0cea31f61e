/*
 * Supplies the shared result menu with what differs for user stages: the choices on offer and the
 * distance between cards. The base class does the building, started from create with the USER
 * kind, and both values reach it through overrides.
 */
#include "craft/play/CraftResultMenuLayer.h"

#include <array>
#include <new>

namespace {
const std::array<ResultMenuLayer::Choice, 5> CHOICES = {ResultMenuLayer::BUILDER, ResultMenuLayer::LIKE,
                                                        ResultMenuLayer::FAVORITE, ResultMenuLayer::COIN,
                                                        ResultMenuLayer::REPLAY};
}

CraftResultMenuLayer* CraftResultMenuLayer::create(StageData* stageData, bool completed, const ChoiceCallback& callback)
{
    auto* layer = new (std::nothrow) CraftResultMenuLayer();
    return platform::autoreleaseIfInitialized(
        layer, layer != nullptr && layer->initWithStage(game::USER, stageData, completed, callback));
}

// Returns a new vector in the order of CHOICES.
std::vector<ResultMenuLayer::Choice> CraftResultMenuLayer::availableChoices() const
{
    return std::vector<Choice>(CHOICES.begin(), CHOICES.end());
}

ResultMenuLayer::LayoutParams CraftResultMenuLayer::getLayoutParams() const
{
    return LayoutParams(CARD_SPACING);
}
