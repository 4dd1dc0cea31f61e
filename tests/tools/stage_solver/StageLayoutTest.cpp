// The layout read from built story stages, against the stages' own lines: the ledge under a
// ball, and the pieces that move, switch or forbid drawing.
#include "tools/stage_solver/StageLayout.h"
#include "tools/stage_solver/StagePlay.h"
#include "tests/tools/stage_solver/StageWorldSuite.h"

#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using platform::Rect;
using platform::Vec2;

namespace {

// A box reports a content size a unit larger than its body each way.
constexpr float REPORTED_SLACK = 1.5f;

class StageLayoutTest : public StageWorldSuite {
protected:
    static StageLayout layoutOf(int stageNumber)
    {
        StageLayout layout;
        {
            std::unique_ptr<StagePlay> play = StagePlay::open(stageNumber);
            EXPECT_NE(play, nullptr) << "stage " << stageNumber;
            if (play != nullptr) {
                layout = StageLayout::of(play->level());
            }
        }
        // The play's scene goes as at a frame's end, while the game it needs is still there.
        platform::AutoreleasePool::getInstance().drain();
        return layout;
    }

    static bool anyHolds(const std::vector<Rect>& boxes, const Vec2& point)
    {
        return std::any_of(boxes.begin(), boxes.end(), [&point](const Rect& box) { return box.containsPoint(point); });
    }
};

struct LedgeCase {
    int stage;
    bool underBlue;
    float left;
    float right;
    float top;
};

TEST_F(StageLayoutTest, TheLedgeUnderABallIsTheNearestSolidTopBelowIt)
{
    const LedgeCase cases[] = {
        {121, true, 0.0f, 668.0f, 440.0f}, // the upper ledge, not the ones below it
        {121, false, 468.0f, 1136.0f, 60.0f}, // the slab on the bottom edge
        {129, true, 418.0f, 718.0f, 360.0f}, // the bracket's upper bar under the falling ball
        {129, false, 418.0f, 718.0f, 40.0f}, // its lower bar under the ball inside
        {112, true, 0.0f, 384.0f, 60.0f}, // the left block, the ball still above it
    };
    for (const LedgeCase& ledgeCase : cases) {
        const StageLayout layout = layoutOf(ledgeCase.stage);
        const std::optional<Rect> ledge = layout.ledgeUnder(ledgeCase.underBlue ? layout.blue : layout.pink);
        ASSERT_TRUE(ledge.has_value()) << "stage " << ledgeCase.stage;
        EXPECT_NEAR(ledge->getMinX(), ledgeCase.left, REPORTED_SLACK) << "stage " << ledgeCase.stage;
        EXPECT_NEAR(ledge->getMaxX(), ledgeCase.right, REPORTED_SLACK) << "stage " << ledgeCase.stage;
        EXPECT_NEAR(ledge->getMaxY(), ledgeCase.top, REPORTED_SLACK) << "stage " << ledgeCase.stage;
    }
}

TEST_F(StageLayoutTest, MovingPiecesSwitchesAndNoDrawAreasAreToldApartFromSolids)
{
    // The fork holding the blue ball moves once the play starts.
    const StageLayout fork = layoutOf(79);
    EXPECT_TRUE(anyHolds(fork.movables, fork.blue));
    EXPECT_FALSE(anyHolds(fork.solids, fork.blue));
    // The switch on the lower left ledge.
    const StageLayout laser = layoutOf(121);
    EXPECT_TRUE(anyHolds(laser.switches, Vec2(150.0f, 250.0f)));
    EXPECT_TRUE(laser.movables.empty());
    // Nothing but fixed posts and the floor.
    const StageLayout posts = layoutOf(127);
    EXPECT_TRUE(posts.movables.empty());
    EXPECT_TRUE(posts.switches.empty());
    EXPECT_TRUE(anyHolds(posts.solids, Vec2(378.67f, 240.0f)));
    // The no-draw area over the pit and the right ledge, the left side free.
    const StageLayout pit = layoutOf(112);
    EXPECT_TRUE(pit.drawable(Vec2(142.0f, 300.0f)));
    EXPECT_FALSE(pit.drawable(Vec2(568.0f, 300.0f)));
    EXPECT_FALSE(pit.drawable(pit.pink));
    EXPECT_FALSE(anyHolds(pit.solids, Vec2(568.0f, 300.0f)));
}

} // namespace
