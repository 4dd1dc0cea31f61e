/*
 * Sets up the result menu for user stages: the base class does the work, and this class supplies
 * the game type, the offered choices and the card spacing.
 */
#include "game/scene/standin/CraftResultMenuLayer.h"

#include <new>

CraftResultMenuLayer* CraftResultMenuLayer::create(StageData* stageData, bool completed, const ChoiceCallback& callback)
{
    auto* layer = new (std::nothrow) CraftResultMenuLayer();
    return platform::autoreleaseIfInitialized(
        layer, layer != nullptr && layer->initWithStage(game::USER, stageData, completed, callback));
}

// The list is fixed; neither the stage nor the completed flag changes it.
std::vector<ResultMenuLayer::Choice> CraftResultMenuLayer::availableChoices() const
{
    return {BUILDER, LIKE, FAVORITE, COIN, REPLAY};
}

ResultMenuLayer::LayoutParams CraftResultMenuLayer::getLayoutParams() const
{
    return LayoutParams(CARD_SPACING);
}
