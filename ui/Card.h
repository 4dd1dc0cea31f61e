#pragma once

#include "core/Uncopyable.h"
#include "platform/render/LayerColor.h"

// A white card with a drop shadow, anchored at its middle; its opacity cascades to
// its content.
class Card : public platform::LayerColor, public zf::core::Uncopyable {
public:
    static Card* create(const platform::Size& size);
    virtual bool initWithSize(const platform::Size& size);

protected:
    Card() = default;
};
