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

    static StageLayout of(Level* level);

    // The solid with the highest top under the ball, none when the ball hangs over nothing.
    std::optional<platform::Rect> ledgeUnder(const platform::Vec2& ball) const;
    // Whether the point lies outside every no-draw area.
    bool drawable(const platform::Vec2& point) const;
};
