/*
 * Adds one plate to the basic level card, chosen by the stage's publishing state when the card is
 * initialised.
 */
#include "select/card/MyStageLevelCard.h"

#include "game/scene/StageData.h"
#include "select/card/BoardFactory.h"

#include <new>

MyStageLevelCard* MyStageLevelCard::create(StageData* data, Type type)
{
    auto* card = new (std::nothrow) MyStageLevelCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStageData(data, type));
}

bool MyStageLevelCard::initWithStageData(StageData* data, Type type)
{
    if (!LevelCard::initWithStageData(data, type)) {
        return false;
    }
    const stage::remote::Information& remote = data->getRemoteInformation();
    // Any status other than PUBLISHED gets the private board, so a like count is not shown for
    // such a stage.
    BoardFactory::addToCorner(remote.status == stage::remote::PUBLISHED
                                  ? BoardFactory::createLikeBoard(remote.likeCount)
                                  : BoardFactory::createPrivateBoard(),
                              this);
    return true;
}
