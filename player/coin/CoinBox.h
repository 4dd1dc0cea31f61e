#pragma once

#include "platform/scene/Node.h"

class AnimateCounter;

namespace platform {
class Sprite;
}

// A coin icon beside a counting number; the base of the fixed and the slide-in box.
class CoinBox : public platform::Node {
public:
    bool init() override;
    // Starts the number's count.
    void updateCoin(int from, int to);

    AnimateCounter* getCounter() const { return _counter; }
    platform::Sprite* getCoinIcon() const { return _coinIcon; }

protected:
    CoinBox() = default;
    // Turns the icon over `times` times, 0.2 s each.
    void flipIcon(unsigned int times);

    AnimateCounter* _counter = nullptr;
    platform::Sprite* _coinIcon = nullptr;
};
