#pragma once

#include <functional>

class CoinDropLayer;
class SlideInCoinBoxLayer;
namespace platform {
class Node;
}

// The coins a play or result scene hands out: the small random bonus for a watched
// interstitial (a draw of 0 to 9 gives tier 0, 1 coin, for 0 to 6, tier 1, 2 coins,
// for 7 and 8 and tier 2, 3 coins, for 9) and the animation that shows a gain.
class CoinBonus {
public:
    // The coin box and coin shower of one scene, made on first use and reused.
    struct Layers {
        int showerZOrder = 0;
        int boxZOrder = 0;
        CoinDropLayer* shower = nullptr;
        SlideInCoinBoxLayer* box = nullptr;
    };

    CoinBonus() = delete;
    // Drawn from the shared random engine.
    static int randomCoinAmount();
    static int tierOfDraw(int draw);
    static int coinsOf(int tier) { return tier + 1; }

    // The box, centred in the scene, counts lively from `from` to `from + amount` while
    // that many coins fall; the callback runs when the box has left.
    static void showCoinAnimation(platform::Node* scene, Layers& layers, int from, int amount,
                                  const std::function<void(SlideInCoinBoxLayer*)>& callback);
};
