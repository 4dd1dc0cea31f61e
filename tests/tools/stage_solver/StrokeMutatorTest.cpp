// Changes to a near miss's strokes: they stay drawable, keep their order in time and are
// drawn at the finger's step, the same seed giving the same changes.
#include "tools/stage_solver/StrokeMutator.h"
#include "tools/stage_solver/StrokeSearch.h"

#include "game/system/line/UserLineView.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Vec2;

namespace {

// Changes are random, so many are tried for the rules to meet varied cases; the last check wants
// more than 270 of them to differ from the parent.
constexpr int MUTANTS = 300;
// The finger's step along a path: a little over the line's sampling distance.
constexpr float FINGER_STEP = UserLineView::SAMPLING_DISTANCE * 1.05f;

// A tap, then a ramp passing just under a no-draw area and a pusher near the span's corner.
std::vector<FingerStroke> nearMiss()
{
    return {
        {{Vec2(300.0f, 400.0f)}, StrokeSearch::FIRST_FRAME},
        {{Vec2(200.0f, 300.0f), Vec2(500.0f, 250.0f), Vec2(700.0f, 270.0f)}, 80},
        {{Vec2(1120.0f, 550.0f), Vec2(1100.0f, 420.0f)}, 160},
    };
}

StageLayout layoutWithNoDrawArea()
{
    StageLayout layout;
    // Covers x 400 to 700 and y 290 to 490. The ramp's last point, (700, 270), is just 20 below
    // it, so a small move upward could carry the ramp inside.
    layout.noDrawAreas.emplace_back(400.0f, 290.0f, 300.0f, 200.0f);
    return layout;
}

TEST(StrokeMutatorTest, MutantsStayDrawableInOrderAndAtTheFingersStep)
{
    const StageLayout layout = layoutWithNoDrawArea();
    // The fixed seed repeats the same 300 mutants on each run, so the mutant number in a failure
    // message can be found again.
    StrokeMutator mutator(layout, 7);
    const std::vector<FingerStroke> parent = nearMiss();
    int changed = 0;
    for (int i = 0; i < MUTANTS; ++i) {
        // Each mutant comes from the same parent, not from the mutant before it, so changes do not
        // pile up.
        const std::vector<FingerStroke> mutant = mutator.mutated(parent);
        ASSERT_EQ(mutant.size(), parent.size());
        EXPECT_EQ(mutant.front().path, parent.front().path) << "the tap stays";
        EXPECT_GE(mutant.front().startFrame, StrokeSearch::FIRST_FRAME);
        for (std::size_t s = 1; s < mutant.size(); ++s) {
            // One finger draws all the strokes, so each must start strictly after the one before
            // has ended.
            EXPECT_GT(mutant[s].startFrame, mutant[s - 1].endFrame()) << "mutant " << i << " stroke " << s;
            ASSERT_GE(mutant[s].path.size(), 2u);
            const std::vector<platform::InputScript::Event> events = mutant[s].events();
            float length = 0.0f;
            for (std::size_t p = 1; p < mutant[s].path.size(); ++p) {
                length += mutant[s].path[p].distance(mutant[s].path[p - 1]);
            }
            // A point each finger's step along the path, the path's ends and the up.
            const auto steps = static_cast<std::size_t>(length / FINGER_STEP);
            EXPECT_GE(events.size(), steps + 1) << "mutant " << i << " stroke " << s;
            EXPECT_LE(events.size(), steps + 3) << "mutant " << i << " stroke " << s;
            for (std::size_t e = 0; e < events.size(); ++e) {
                const Vec2& point = events[e].point;
                EXPECT_TRUE(layout.drawable(point)) << "mutant " << i << " stroke " << s << " at " << point.x << ","
                                                    << point.y;
                EXPECT_TRUE(point.x >= StageLayout::LEFT && point.x <= StageLayout::RIGHT &&
                            point.y >= StageLayout::BOTTOM && point.y <= StageLayout::TOP);
                if (e >= 1) {
                    // Covers the gap to the last event too; the 0.01 allows for float rounding.
                    EXPECT_LE(point.distance(events[e - 1].point), FINGER_STEP + 0.01f);
                }
            }
        }
        // The tap is left out of the count, since its path has to stay; a new path or start frame
        // in either later stroke is enough.
        changed += mutant[1].path != parent[1].path || mutant[2].path != parent[2].path ||
                mutant[1].startFrame != parent[1].startFrame || mutant[2].startFrame != parent[2].startFrame
            ? 1
            : 0;
    }
    EXPECT_GT(changed, MUTANTS * 9 / 10);
}

TEST(StrokeMutatorTest, TheSameSeedGivesTheSameMutants)
{
    // A mutator's random state moves on with each call, so the first two must be called equally
    // often to stay in step. Twenty rounds compare the run of changes and not just the first.
    StrokeMutator first(layoutWithNoDrawArea(), 11);
    StrokeMutator second(layoutWithNoDrawArea(), 11);
    StrokeMutator other(layoutWithNoDrawArea(), 12);
    int differing = 0;
    for (int i = 0; i < 20; ++i) {
        const std::vector<FingerStroke> mutant = first.mutated(nearMiss());
        const std::vector<FingerStroke> again = second.mutated(nearMiss());
        const std::vector<FingerStroke> otherMutant = other.mutated(nearMiss());
        for (std::size_t s = 0; s < mutant.size(); ++s) {
            EXPECT_EQ(mutant[s].path, again[s].path);
            EXPECT_EQ(mutant[s].startFrame, again[s].startFrame);
            // One differing path over all rounds is enough, because the tap's path is the same
            // under any seed.
            differing += mutant[s].path != otherMutant[s].path ? 1 : 0;
        }
    }
    EXPECT_GT(differing, 0);
}

TEST(StrokeMutatorTest, ATapAloneStaysAsItIs)
{
    StrokeMutator mutator(StageLayout(), 3);
    const std::vector<FingerStroke> tap = {{{Vec2(100.0f, 100.0f)}, 40}};
    const std::vector<FingerStroke> mutant = mutator.mutated(tap);
    ASSERT_EQ(mutant.size(), 1u);
    EXPECT_EQ(mutant.front().path, tap.front().path);
    // With no later stroke to change, even the start frame has to stay at 40.
    EXPECT_EQ(mutant.front().startFrame, 40u);
}

} // namespace
