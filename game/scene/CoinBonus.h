#pragma once

// The small random coin bonus for a watched interstitial: a draw of 0 to 9 gives tier 0
// (1 coin) for 0 to 6, tier 1 (2 coins) for 7 and 8 and tier 2 (3 coins) for 9.
class CoinBonus {
public:
    CoinBonus() = delete;
    // Drawn from the shared random engine.
    static int randomCoinAmount();
    static int tierOfDraw(int draw);
    static int coinsOf(int tier) { return tier + 1; }
};
