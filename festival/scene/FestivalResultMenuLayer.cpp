/*
 * Sets up the shared result menu in festival mode and supplies the choices it may offer.
 */
#include "festival/scene/FestivalResultMenuLayer.h"

#include <new>

FestivalResultMenuLayer* FestivalResultMenuLayer::create(StageData* stageData, bool completed,
                                                         const ChoiceCallback& callback)
{
    auto* layer = new (std::nothrow) FestivalResultMenuLayer();
    return platform::autoreleaseIfInitialized(
        layer, layer != nullptr && layer->initWithStage(game::FESTIVAL, stageData, completed, callback));
}

// Overrides the base's list, so a further festival card has to be added here.
std::vector<ResultMenuLayer::Choice> FestivalResultMenuLayer::availableChoices() const
{
    return {REPLAY, SHARE_IMAGE, COIN};
}
