#pragma once

#include "platform/base/Vec2.h"
#include "platform/desktop/InputScript.h"

#include <vector>

// A line drawn as a finger draws it: down at the path's first point in its start frame, then
// one move a frame along the path a little over the line's sampling distance apart, and up
// at the last point in the frame after the last move.
struct FingerStroke {
    // Points of the path in stage units, in order.
    std::vector<platform::Vec2> path;
    unsigned int startFrame = 1;

    // The frame of the up.
    unsigned int endFrame() const;
    std::vector<platform::InputScript::Event> events() const;

private:
    std::vector<platform::Vec2> fingerPoints() const;
};
