/*
 * Adds a plate with the time since publishing to the basic level card.
 */
#include "select/card/NewArrivalLevelCard.h"

#include "game/scene/StageData.h"
#include "select/card/BoardFactory.h"

#include <new>

NewArrivalLevelCard* NewArrivalLevelCard::create(StageData* data, Type type)
{
    auto* card = new (std::nothrow) NewArrivalLevelCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStageData(data, type));
}

bool NewArrivalLevelCard::initWithStageData(StageData* data, Type type)
{
    if (!LevelCard::initWithStageData(data, type)) {
        return false;
    }
    const stage::remote::Information& remote = data->getRemoteInformation();
    // The text is made once from the elapsed seconds in the stage data, so it does not count on
    // while the card is shown.
    BoardFactory::addToCorner(BoardFactory::createTimeBoard(remote.publishElapsedSeconds), this);
    return true;
}
