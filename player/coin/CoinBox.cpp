/*
 * Holds what the coin boxes share: a centred anchor, the start of the count and the icon flip.
 * init leaves _counter and _coinIcon null, so a subclass must set both before updateCoin or
 * flipIcon runs.
 */
#include "player/coin/CoinBox.h"

#include "platform/render/Sprite.h"
#include "platform/scene/actions/Repeat.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "player/coin/AnimateCounter.h"

bool CoinBox::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    return true;
}

void CoinBox::updateCoin(int from, int to)
{
    _counter->startAnimation(from, to);
}

void CoinBox::flipIcon(unsigned int times)
{
    // Scaling x to -1 mirrors the icon and back to 1 restores it, which looks like a turn.
    auto* turn = platform::Sequence::create(platform::ScaleTo::create(0.1f, -1.0f, 1.0f),
                                            platform::ScaleTo::create(0.1f, 1.0f, 1.0f));
    _coinIcon->runAction(platform::Repeat::create(turn, times));
}
