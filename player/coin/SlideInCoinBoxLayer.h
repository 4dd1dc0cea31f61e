#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Layer.h"
#include "player/coin/SlideInCoinBox.h"

#include <functional>

// Slides a coin box in from the left, counts the balance up, slides it out and calls back.
class SlideInCoinBoxLayer : public platform::Layer, private zf::core::Uncopyable {
public:
    // 0: the level size; any other value: the window size.
    enum SizeType : int { LEVEL = 0, WINDOW = 1 };
    using Callback = std::function<void(SlideInCoinBoxLayer* layer)>;

    static SlideInCoinBoxLayer* create(SizeType sizeType);

    // Returns at once; the box leaves and the callback runs 3.7 s later (3.1 s for type 0).
    void showCoinGetAnimation(int from, int to, SlideInCoinBox::Type type, const Callback& callback);

private:
    SlideInCoinBoxLayer() = default;
    bool initWithSizeType(SizeType sizeType);
};
