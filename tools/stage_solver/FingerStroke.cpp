/*
 * Turns a drawn path into the touch script of one finger that moves along it at an even pace, one
 * point for each frame. The points are worked out from the path on each call, and both the events
 * and the end frame derive from them, so the two stay in step.
 */
#include "tools/stage_solver/FingerStroke.h"

#include "game/system/line/UserLineView.h"

#include <cmath>

namespace {

// Beyond the sampling distance, so that every move gives the line a point also after the
// script's decimals are rounded.
constexpr float FINGER_STEP = UserLineView::SAMPLING_DISTANCE * 1.05f;

platform::InputScript::Event touchEvent(unsigned int frame, platform::TouchPhase phase, const platform::Vec2& point)
{
    platform::InputScript::Event event;
    event.frame = frame;
    event.kind = platform::InputScript::Event::Kind::TOUCH;
    event.phase = phase;
    event.point = point;
    return event;
}

} // namespace

std::vector<platform::Vec2> FingerStroke::fingerPoints() const
{
    std::vector<platform::Vec2> points;
    if (path.empty()) {
        return points;
    }
    points.push_back(path.front());
    // What is left of the finger's step when a leg of the path ends.
    float carried = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const platform::Vec2 from = path[i - 1];
        const platform::Vec2 leg = path[i] - from;
        const float length = leg.length();
        // The step carries over corners. With a step of 10 and legs of 25 and 10, the first leg
        // gives points at 10 and 20 and carries 5, so the second starts at 5. A leg of no length
        // skips the loop, and with it the division.
        float along = FINGER_STEP - carried;
        for (; along <= length; along += FINGER_STEP) {
            points.push_back(from + leg * (along / length));
        }
        carried = length - (along - FINGER_STEP);
    }
    // The path's end seldom falls on a step, so it is added, and the last move may be shorter than
    // the others.
    if (points.back() != path.back()) {
        points.push_back(path.back());
    }
    return points;
}

unsigned int FingerStroke::endFrame() const
{
    // The release comes one frame after the last point: 4 points from frame 10 take frames 10 to
    // 13, and the finger lifts at 14.
    return startFrame + static_cast<unsigned int>(fingerPoints().size());
}

std::vector<platform::InputScript::Event> FingerStroke::events() const
{
    std::vector<platform::InputScript::Event> events;
    const std::vector<platform::Vec2> points = fingerPoints();
    if (points.empty()) {
        return events;
    }
    unsigned int frame = startFrame;
    events.push_back(touchEvent(frame, platform::TouchPhase::BEGAN, points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        events.push_back(touchEvent(++frame, platform::TouchPhase::MOVED, points[i]));
    }
    events.push_back(touchEvent(++frame, platform::TouchPhase::ENDED, points.back()));
    return events;
}
