#pragma once

#include "player/coin/CoinBox.h"

// The coin box that slides in when coins are won.
class SlideInCoinBox : public CoinBox {
public:
    // 0: the icon turns over once; any other value: five times.
    enum Type : int { CALM = 0, LIVELY = 1 };

    // Null when a sprite frame or the label cannot be made.
    static SlideInCoinBox* create(int number);

    void updateCoin(int from, int to, Type type);

private:
    SlideInCoinBox() = default;
    bool initWithNumber(int number);
};
