/*
 * Adds a clear rate plate to the basic level card, computed from the stage's remote success and
 * challenge counts.
 */
#include "select/card/DifficultyLevelCard.h"

#include "game/scene/StageData.h"
#include "select/card/BoardFactory.h"

#include <new>

DifficultyLevelCard* DifficultyLevelCard::create(StageData* data, Type type)
{
    auto* card = new (std::nothrow) DifficultyLevelCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithStageData(data, type));
}

bool DifficultyLevelCard::initWithStageData(StageData* data, Type type)
{
    if (!LevelCard::initWithStageData(data, type)) {
        return false;
    }
    const stage::remote::Information& remote = data->getRemoteInformation();
    BoardFactory::addToCorner(BoardFactory::createClearBoard(clearRate(remote.successCount, remote.challengeCount)),
                              this);
    return true;
}

float DifficultyLevelCard::clearRate(int successes, int challenges)
{
    // Keeps a stage without plays from dividing by zero.
    if (successes == 0 || challenges == 0) {
        return 0;
    }
    // The casts avoid integer division, which would turn 1 clear in 4 plays into 0 instead of 25.
    return static_cast<float>(successes) / static_cast<float>(challenges) * 100.0f;
}
