#pragma once

#include "platform/render/NineSliceSprite.h"

// A soft shadow frame reaching SPREAD units beyond every edge of the node it shadows.
// It hangs itself into the node, drawn after the node and before the children added
// later, so it is made before the node's content; fading the node fades it too.
class DropShadow : public platform::NineSliceSprite {
public:
    static constexpr float SPREAD = 22.0f;

    // Added to the node already; null (the node untouched) without "ui_dropshadow.png".
    static DropShadow* create(platform::Node* node);

private:
    DropShadow() = default;
    bool initWithNode(platform::Node* node);
};
