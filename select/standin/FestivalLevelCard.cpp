/*
 * Creates a card from stage data and a state. Null data fails it, and the state is stored only
 * after initWithStageData, so isLocked() returns true during that base set-up.
 */
#include "select/standin/FestivalLevelCard.h"

#include "select/standin/FestivalStageData.h"

#include <new>

FestivalLevelCard* FestivalLevelCard::create(FestivalStageData* data, Type type, festival::stage::State state)
{
    auto* card = new (std::nothrow) FestivalLevelCard();
    return platform::autoreleaseIfInitialized(card, card != nullptr && card->initWithState(data, type, state));
}

bool FestivalLevelCard::initWithState(FestivalStageData* data, Type type, festival::stage::State state)
{
    if (data == nullptr || !initWithStageData(data, type)) {
        return false;
    }
    _state = state;
    return true;
}
