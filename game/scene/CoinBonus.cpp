/*
 * Picks a coin tier; over even draws the tiers come 7, 2 and 1 times in ten.
 */
#include "game/scene/CoinBonus.h"

#include "core/RandEngine.h"

int CoinBonus::randomCoinAmount()
{
    return tierOfDraw(zf::core::RandEngine::SharedEngine.rand(0, 9));
}

int CoinBonus::tierOfDraw(int draw)
{
    if (draw <= 6) {
        return 0;
    }
    return draw <= 8 ? 1 : 2;
}
