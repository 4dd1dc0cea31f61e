#pragma once

#include "player/coin/CoinBox.h"

// The player's balance as it stays on screen.
class FixedCoinBox : public CoinBox {
public:
    // Null when a sprite frame or the label cannot be made.
    static FixedCoinBox* create();

    bool init() override;
    // Counts and turns the icon over five times.
    void updateCoin(int from, int to);

private:
    FixedCoinBox() = default;
};
