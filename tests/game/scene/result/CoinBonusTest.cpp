/*
 * Checks the coin bonus by feeding in all ten draws, which makes the 7, 2, 1 split exact, then
 * takes 200 random tiers and checks that they stay within 0 to 2.
 */
#include "game/scene/result/CoinBonus.h"

#include "core/RandEngine.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CoinBonusTest, DrawsGiveOneTwoOrThreeCoinsSevenTwoAndOneInTen)
{
    std::map<int, int> coinsPerDraw;
    for (int draw = 0; draw <= 9; ++draw) {
        ++coinsPerDraw[CoinBonus::coinsOf(CoinBonus::tierOfDraw(draw))];
    }
    EXPECT_EQ(coinsPerDraw, (std::map<int, int> {{1, 7}, {2, 2}, {3, 1}}));

    zf::core::RandEngine::SharedEngine.seed(7);
    for (int i = 0; i < 200; ++i) {
        const int tier = CoinBonus::randomCoinAmount();
        EXPECT_GE(tier, 0);
        EXPECT_LE(tier, 2);
    }
}

} // namespace
