/*
 * Turns a list of strokes into a slightly different one by one or two random changes, each to the
 * path or the start of a stroke with at least two waypoints. The starts are first turned into
 * waits between strokes, the changes work on paths and waits, and the starts are rebuilt from the
 * waits at the end, so a path that takes longer pushes the later strokes back. A new path is kept
 * only if it passes the no-draw check. All draws come from one generator, so the result depends on
 * the seed and on the calls made before.
 */
#include "tools/stage_solver/StrokeMutator.h"

#include "tools/stage_solver/StrokeSearch.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

namespace {

// A changed path that puts more of the finger's points in no-draw areas is drawn anew that
// many times, then the stroke's start is shifted instead.
constexpr int REDRAWS = 10;
// How far a change moves a stroke, its waypoints or its start at most.
constexpr float MOST_MOVE = 50.0f;
constexpr float MOST_NUDGE = 40.0f;
// In radians, about 23 degrees either way.
constexpr float MOST_TURN = 0.4f;
constexpr float LEAST_SCALE = 0.75f;
// About 1 / 0.75, so the greatest growth undoes the greatest shrinking.
constexpr float MOST_SCALE = 1.33f;
constexpr float MOST_SHIFT = 60.0f;
// A try's strokes change once, or twice at that chance; one change in eight shifts a
// stroke's start, the others change its path.
constexpr float SECOND_CHANGE = 0.35f;
constexpr float START_SHIFT = 0.125f;

// The frames each stroke waits after the earliest frame it may start in.
std::vector<unsigned int> waits(const std::vector<FingerStroke>& strokes)
{
    std::vector<unsigned int> waits;
    unsigned int earliest = StrokeSearch::FIRST_FRAME;
    for (const FingerStroke& stroke : strokes) {
        // The frames are unsigned, so a start before the earliest frame counts as no wait instead
        // of wrapping to a huge one.
        waits.push_back(stroke.startFrame > earliest ? stroke.startFrame - earliest : 0);
        earliest = stroke.endFrame() + 1;
    }
    return waits;
}

// Needs one wait for each stroke. With a wait of 19, a stroke after one that ends at frame 80
// starts at 100; if that one now ends at 95, it starts at 115.
void startAfterEachOther(std::vector<FingerStroke>* strokes, const std::vector<unsigned int>& waits)
{
    unsigned int earliest = StrokeSearch::FIRST_FRAME;
    for (std::size_t i = 0; i < strokes->size(); ++i) {
        FingerStroke& stroke = (*strokes)[i];
        stroke.startFrame = earliest + waits[i];
        earliest = stroke.endFrame() + 1;
    }
}

} // namespace

StrokeMutator::StrokeMutator(StageLayout layout, unsigned int seed) : _layout(std::move(layout)), _random(seed)
{
}

float StrokeMutator::uniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(_random);
}

// The count must be at least 1, as 0 would wrap in the subtraction.
std::size_t StrokeMutator::index(std::size_t count)
{
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
}

std::size_t StrokeMutator::undrawablePoints(const FingerStroke& stroke) const
{
    const std::vector<platform::InputScript::Event> events = stroke.events();
    return static_cast<std::size_t>(
        std::count_if(events.begin(), events.end(),
                      [this](const platform::InputScript::Event& event) { return !_layout.drawable(event.point); }));
}

std::vector<FingerStroke> StrokeMutator::mutated(std::vector<FingerStroke> strokes)
{
    // These indices stay valid through both changes, since no change leaves a path with fewer than
    // two waypoints.
    std::vector<std::size_t> drawn;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].path.size() >= 2) {
            drawn.push_back(i);
        }
    }
    if (drawn.empty()) {
        return strokes;
    }
    std::vector<unsigned int> waited = waits(strokes);
    const int changes = uniform(0.0f, 1.0f) < SECOND_CHANGE ? 2 : 1;
    for (int change = 0; change < changes; ++change) {
        const std::size_t chosen = drawn[index(drawn.size())];
        FingerStroke& stroke = strokes[chosen];
        bool reshaped = false;
        if (uniform(0.0f, 1.0f) >= START_SHIFT) {
            const PathChange kind = static_cast<PathChange>(index(PATH_CHANGES));
            // Counted anew for each change, so a second change to the same stroke is measured
            // against the first one's result.
            const std::size_t before = undrawablePoints(stroke);
            for (int redraw = 0; redraw < REDRAWS && !reshaped; ++redraw) {
                FingerStroke changed {changedPath(stroke.path, kind), stroke.startFrame};
                if (undrawablePoints(changed) <= before) {
                    stroke = std::move(changed);
                    reshaped = true;
                }
            }
        }
        // Reached by the draws meant for a start shift and by paths whose redraws all failed.
        if (!reshaped) {
            const float shifted = static_cast<float>(waited[chosen]) + uniform(-MOST_SHIFT, MOST_SHIFT);
            // Clamped while still a float: a wait of 19 shifted by -45 gives -26, which becomes 0.
            waited[chosen] = static_cast<unsigned int>(std::max(0.0f, std::round(shifted)));
        }
    }
    startAfterEachOther(&strokes, waited);
    return strokes;
}

std::vector<Vec2> StrokeMutator::changedPath(std::vector<Vec2> path, PathChange kind)
{
    Vec2 middle;
    for (const Vec2& point : path) {
        middle = middle + point;
    }
    middle = middle * (1.0f / static_cast<float>(path.size()));
    switch (kind) {
    case PathChange::MOVE: {
        const Vec2 offset(uniform(-MOST_MOVE, MOST_MOVE), uniform(-MOST_MOVE, MOST_MOVE));
        for (Vec2& point : path) {
            point = point + offset;
        }
        break;
    }
    case PathChange::STRETCH: {
        const float scale = uniform(LEAST_SCALE, MOST_SCALE);
        for (Vec2& point : path) {
            point = middle + (point - middle) * scale;
        }
        break;
    }
    case PathChange::TURN: {
        const float angle = uniform(-MOST_TURN, MOST_TURN);
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        for (Vec2& point : path) {
            const Vec2 arm = point - middle;
            point = middle + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
        }
        break;
    }
    case PathChange::NUDGE: {
        // One to three nudges, or one to two on a path of two waypoints; the same waypoint may be
        // picked more than once.
        const std::size_t nudges = 1 + index(std::min<std::size_t>(3, path.size()));
        for (std::size_t i = 0; i < nudges; ++i) {
            Vec2& point = path[index(path.size())];
            point = point + Vec2(uniform(-MOST_NUDGE, MOST_NUDGE), uniform(-MOST_NUDGE, MOST_NUDGE));
        }
        break;
    }
    case PathChange::ADD_POINT: {
        const std::size_t leg = index(path.size() - 1);
        const Vec2 along = path[leg + 1] - path[leg];
        // A leg of (30, 40) gives (-0.8, 0.6). The lower bound of 1 avoids dividing by zero when
        // both waypoints coincide.
        const Vec2 across = Vec2(-along.y, along.x) * (1.0f / std::max(along.length(), 1.0f));
        const Vec2 added = path[leg] + along * uniform(0.2f, 0.8f) + across * uniform(-MOST_NUDGE, MOST_NUDGE);
        path.insert(path.begin() + static_cast<std::ptrdiff_t>(leg + 1), added);
        break;
    }
    case PathChange::DROP_POINT:
        // A path of two waypoints stays whole, as one waypoint would make it a tap.
        if (path.size() > 2) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(index(path.size())));
        }
        break;
    case PathChange::REVERSE:
        std::reverse(path.begin(), path.end());
        break;
    }
    // Done before the caller counts no-draw points, so the count is of the path as it would be
    // kept.
    for (Vec2& point : path) {
        point = StageLayout::inDrawableSpan(point);
    }
    return path;
}
