#pragma once

#include "core/Uncopyable.h"
#include "platform/scene/Layer.h"

// Two black bars of the given height, one along the top and one along the bottom.
class LetterBoxLayer : public platform::Layer, private zf::core::Uncopyable {
public:
    static LetterBoxLayer* create(float barHeight);

private:
    LetterBoxLayer() = default;
    bool initWithBarHeight(float barHeight);
};
