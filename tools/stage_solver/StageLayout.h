#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vec2.h"

#include <optional>
#include <vector>

class Level;

// What a built stage holds before its start, as boxes in the level's space: the balls, the
// fixed pieces a ball can rest on, the pieces that move once the play starts, the switches
// and the no-draw areas. A ball's ledge is the fixed piece whose top lies nearest under it.
struct StageLayout {
    platform::Vec2 blue;
    platform::Vec2 pink;
    std::vector<platform::Rect> solids;
    std::vector<platform::Rect> movables;
    std::vector<platform::Rect> switches;
    std::vector<platform::Rect> noDrawAreas;

    // The span strokes are drawn in: the menu's buttons lie above its top.
    static constexpr float LEFT = 8.0f;
    static constexpr float RIGHT = 1128.0f;
    static constexpr float BOTTOM = 8.0f;
    static constexpr float TOP = 560.0f;

    static StageLayout of(Level* level);
    // The nearest point of the drawable span.
    static platform::Vec2 inDrawableSpan(const platform::Vec2& point);

    // The solid with the highest top under the ball, none when the ball hangs over nothing.
    std::optional<platform::Rect> ledgeUnder(const platform::Vec2& ball) const;
    // Whether the point lies outside every no-draw area.
    bool drawable(const platform::Vec2& point) const;
};
