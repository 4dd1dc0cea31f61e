/*
 * Adds a plate with the like count to the basic level card.
 */
#include "select/card/RemoteLevelCard.h"

#include "game/scene/StageData.h"
#include "select/card/BoardFactory.h"

#include <new>

RemoteLevelCard* RemoteLevelCard::create(StageData* data, Type type)
{
    auto* card = new (std::nothrow) RemoteLevelCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStageData(data, type));
}

bool RemoteLevelCard::initWithStageData(StageData* data, Type type)
{
    // The base card has to be set up first; if that fails, create() gets false and no plate is
    // added.
    if (!LevelCard::initWithStageData(data, type)) {
        return false;
    }
    const stage::remote::Information& remote = data->getRemoteInformation();
    BoardFactory::addToCorner(BoardFactory::createLikeBoard(remote.likeCount), this);
    return true;
}
