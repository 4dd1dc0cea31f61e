/*
 * Builds the story result menu with a fixed set of three cards, passing the stage, the outcome and
 * the callback on to the shared menu set-up.
 */
#include "game/scene/result/BasicResultMenuLayer.h"

#include <new>

BasicResultMenuLayer* BasicResultMenuLayer::create(StageData* stageData, bool completed, const ChoiceCallback& callback)
{
    auto* layer = new (std::nothrow) BasicResultMenuLayer();
    return platform::autoreleaseIfInitialized(
        layer, layer != nullptr && layer->initWithStage(game::STORY, stageData, completed, callback));
}

std::vector<ResultMenuLayer::Choice> BasicResultMenuLayer::availableChoices() const
{
    return {REPLAY, SHARE_IMAGE, COIN};
}
