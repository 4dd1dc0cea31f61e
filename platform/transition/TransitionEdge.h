#pragma once

#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

namespace platform {

// The window edge a scene comes in from.
enum class TransitionEdge { LEFT, RIGHT, TOP, BOTTOM };

// Where a scene of the window's size stands when it lies just beyond the edge.
inline Vec2 positionBeyond(TransitionEdge edge, const Size& windowSize)
{
    switch (edge) {
    case TransitionEdge::LEFT:
        return {-windowSize.width, 0.0f};
    case TransitionEdge::RIGHT:
        return {windowSize.width, 0.0f};
    case TransitionEdge::TOP:
        return {0.0f, windowSize.height};
    case TransitionEdge::BOTTOM:
        break;
    }
    return {0.0f, -windowSize.height};
}

} // namespace platform
