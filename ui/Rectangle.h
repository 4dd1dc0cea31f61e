#pragma once

#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"

namespace platform {
class NineSliceSprite;
}

// A stretchable square frame of any size, anchored at its middle.
class Rectangle : public platform::Node {
public:
    // `cornerLook` picks "corner.png"; otherwise "frame.png".
    static Rectangle* create(const platform::Size& size, bool cornerLook);

    void setColor(const platform::Color3B& color) override;

    platform::NineSliceSprite* getFrameSprite() const { return _sprite; }

protected:
    bool initWithSize(const platform::Size& size, bool cornerLook);

private:
    platform::NineSliceSprite* _sprite = nullptr;
    bool _cornerLook = true;
};
