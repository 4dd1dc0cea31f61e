/*
 * Checks which shapes a body-less query box meets in a physics world, and how the function passed
 * to the query steers it. The fixture places two overlapping obstacles, and the tests query on,
 * off and beside them, counting the calls and comparing the returned answer.
 */
#include "tests/game/system/LineSceneFixture.h"

#include "game/system/PhysicsWorldHack.h"
#include "platform/physics/PhysicsShapeBox.h"

#include <gtest/gtest.h>

using platform::Vec2;

namespace {

class PhysicsWorldHackTest : public LineSceneFixture {
protected:
    void SetUp() override
    {
        LineSceneFixture::SetUp();
        // With centres 30 apart and widths of 40, these two cover x 80 to 120 and 110 to 150, so
        // they share the strip from 110 to 120.
        addObstacle(Vec2(100, 100), platform::Size(40, 40));
        addObstacle(Vec2(130, 100), platform::Size(40, 40));
    }

    // A body-less box in world coordinates.
    static platform::PhysicsShape* queryBox(const Vec2& center)
    {
        return platform::PhysicsShapeBox::create(platform::Size(10, 10), platform::PHYSICSSHAPE_MATERIAL_DEFAULT,
                                                 center);
    }
};

TEST_F(PhysicsWorldHackTest, ReportsOverlapsUntilTheFunctionSaysStop)
{
    struct Case {
        bool goOn;
        int expectedCalls;
    };
    for (const Case& c : {Case {true, 2}, Case {false, 1}}) {
        int calls = 0;
        // This box spans x 110 to 120, inside the shared strip, so both obstacles are candidates.
        platform::PhysicsShape* box = queryBox(Vec2(115, 100));
        const bool overlapped = PhysicsWorldHack::shapeQuery(
            world,
            [&](platform::PhysicsWorld& queried, const ShapeQueryInfo& info, void* data) {
                EXPECT_EQ(&queried, world);
                EXPECT_EQ(info.shape, box);
                EXPECT_FALSE(info.contacts.empty());
                EXPECT_EQ(data, this);
                ++calls;
                // Returning false ends the query after one call, yet the overlap already found
                // still makes the answer true.
                return c.goOn;
            },
            box, this);
        EXPECT_TRUE(overlapped);
        EXPECT_EQ(calls, c.expectedCalls) << "go on: " << c.goOn;
    }
}

TEST_F(PhysicsWorldHackTest, NoOverlapOrNoFunctionAnswersFalse)
{
    int calls = 0;
    const auto count = [&calls](platform::PhysicsWorld&, const ShapeQueryInfo&, void*) { return ++calls > 0; };
    EXPECT_FALSE(PhysicsWorldHack::shapeQuery(world, count, queryBox(Vec2(500, 500)), nullptr));
    EXPECT_EQ(calls, 0);
    // The box lies on an obstacle here, so the false comes from the null function alone; the next
    // query repeats it with a function and gets true.
    EXPECT_FALSE(PhysicsWorldHack::shapeQuery(world, nullptr, queryBox(Vec2(100, 100)), nullptr));
    EXPECT_TRUE(
        PhysicsWorldHack::shapeQuery(world, &PhysicsWorldHack::acceptAnyShape, queryBox(Vec2(100, 100)), nullptr));
}

TEST_F(PhysicsWorldHackTest, BodiesAddedSinceTheLastStepAreSeen)
{
    // No step runs between adding this body and querying for it.
    addObstacle(Vec2(400, 400), platform::Size(20, 20));
    EXPECT_TRUE(
        PhysicsWorldHack::shapeQuery(world, &PhysicsWorldHack::acceptAnyShape, queryBox(Vec2(400, 400)), nullptr));
}

} // namespace
