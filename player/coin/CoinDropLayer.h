#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Layer.h"

// Lets coins fall from the top, hop aside, sparkle and vanish.
class CoinDropLayer : public platform::Layer, private zf::core::Uncopyable {
public:
    // 0: the level size; any other value: the window size.
    enum SizeType : int { LEVEL = 0, WINDOW = 1 };

    static constexpr int MAX_COINS = 20;

    static CoinDropLayer* create(SizeType sizeType);

    // Up to 20 coins; none for an amount of 0 or less. Returns at once.
    void dropCoins(int amount);

private:
    CoinDropLayer() = default;
    bool initWithSizeType(SizeType sizeType);
    void dropCoin(int index);
    void sparkle(int index, const platform::Vec2& position);
};
