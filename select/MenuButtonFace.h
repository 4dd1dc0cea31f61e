#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"

#include <string>

// The face of a hub bar's button: the frame's sprite, or an empty node of the bar's
// button size while the frame is not loaded, so the bar still lays out.
inline platform::Node* menuButtonFace(const std::string& frameName)
{
    constexpr float FALLBACK_SIDE = 100.0f;
    if (platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frameName)) {
        return sprite;
    }
    platform::Node* blank = platform::Node::create();
    blank->setContentSize(platform::Size(FALLBACK_SIDE, FALLBACK_SIDE));
    return blank;
}
