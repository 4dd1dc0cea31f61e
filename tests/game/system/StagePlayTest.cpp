// A whole play, headless: a level in the running scene, a line drawn by scripted touches,
// the start at the end of the first touch, and the finish through the level's listener.
#include "tests/game/system/LineSceneFixture.h"
#include "tests/support/scenes/HeadlessStageAssets.h"

#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/line/LineData.h"
#include "game/system/line/UserLine.h"
#include "game/system/line/UserLineView.h"
#include "game/system/object/Box.h"
#include "game/system/object/Laser.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/DrawNode.h"
#include "platform/storage/UserDefault.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using platform::TouchPhase;
using platform::Vec2;

namespace {

// Builds a level with a floor and an enabled drawer in the running scene, and records what the
// level's listener reports in `events`, in order. The tests steer it by touches and then read the
// event list and the level's state.
class StagePlayTest : public LineSceneFixture {
protected:
    void SetUp() override
    {
        LineSceneFixture::SetUp();
        const std::filesystem::path folder = scratchPathForTest("play");
        // Emptied first so that nothing from an earlier run is left in the folder, since the
        // second test also calls SetUp several times.
        std::filesystem::remove_all(folder);
        HeadlessStageAssets::setUp(folder);
        platform::UserDefault::destroyInstance();
        world->setGravity(GRAVITY);
        // The list is a member and would otherwise keep the events of the previous case when a
        // test calls SetUp again.
        events.clear();

        level = Level::create();
        ASSERT_NE(level, nullptr);
        listener = Level::EventListener::create();
        listener->onFirstLineDrawingBegan = [this] { events.push_back("first-line"); };
        listener->onLevelStarted = [this] { events.push_back("started"); };
        listener->onLevelFinished = [this](bool cleared) { events.push_back(cleared ? "cleared" : "lost"); };
        level->setEventListener(listener);
        Box* floor = Box::create({1000.0f, 20.0f}, false);
        // Centred here, the floor covers x 68 to 1068 and y 90 to 110. The balls' start positions
        // and the limits checked in the tests depend on these edges.
        floor->setPosition(568.0f, 100.0f);
        level->addChild(floor);
        level->enableDrawer();
        scene->addChild(level);
    }

    void TearDown() override
    {
        platform::UserDefault::destroyInstance();
        LineSceneFixture::TearDown();
    }

    // Moves the finger in steps of 5 points; true when the guide band showed on the way.
    bool drag(Vec2 from, const Vec2& to)
    {
        // A vector 5 points long towards `to`: for a drag 200 points to the right it is (5, 0).
        // The two ends must differ, because the distance is the divisor.
        const Vec2 step = (to - from) * (5.0f / (to - from).length());
        bool guideShown = false;
        auto moveTo = [&](const Vec2& point) {
            touch(TouchPhase::MOVED, point);
            // Once set, the flag stays set, so a guide that shows and then disappears again still
            // counts.
            guideShown = guideShown || level->getLineDrawer()->getGuide()->getVertexCount() > 0;
        };
        while ((to - from).length() > 5.0f) {
            from = from + step;
            moveTo(from);
        }
        // The loop stops with 5 points or less to go, so this last move lands exactly on the
        // target.
        moveTo(to);
        return guideShown;
    }

    // Frames until the level reports a finish, at most `limit`.
    void playUntilFinished(int limit)
    {
        // Reads the last event, so at least one must have been recorded. If that is not "started",
        // the loop runs no frame at all.
        for (int frame = 0; frame < limit && events.back() == "started"; ++frame) {
            frames(1);
        }
    }

    std::vector<UserLine*> lines() const
    {
        std::vector<UserLine*> found;
        // The drawer may hold other children besides lines, so each one is checked by its type.
        for (platform::Node* child : level->getLineDrawer()->getChildren()) {
            if (auto* line = dynamic_cast<UserLine*>(child)) {
                found.push_back(line);
            }
        }
        return found;
    }

    Level* level = nullptr;
    Level::EventListener* listener = nullptr;
    std::vector<std::string> events;
};

TEST_F(StagePlayTest, ADrawnLineStartsTheStageAndTheBallsMeet)
{
    // Both balls share x 520, so the upper one falls straight onto the lower one.
    level->initBalls({520.0f, 300.0f}, {520.0f, 132.0f});
    touch(TouchPhase::BEGAN, {150.0f, 300.0f});
    EXPECT_FALSE(drag({150.0f, 300.0f}, {350.0f, 300.0f}));
    // A reference to the live list, so the check after the second drag also sees the joints added
    // by it.
    const std::vector<LineJoint>& joints = level->getLineDrawer()->getCurrentLine()->getLineData()->getJoints();
    // 200 points give the starting joint and one for every 20 points: 1 + 10.
    EXPECT_EQ(joints.size(), 11u);
    // Down through the floor: where the band reaches it no point is taken, and once the
    // finger is more than 30 points ahead the guide band shows.
    EXPECT_TRUE(drag({350.0f, 300.0f}, {350.0f, 60.0f}));
    for (const LineJoint& joint : joints) {
        // The floor's top edge is at y 110; the joints must keep a further margin above it.
        EXPECT_GT(joint.getPoint().y, 115.0f);
    }
    EXPECT_EQ(events, std::vector<std::string> {"first-line"});
    EXPECT_FALSE(level->isStarted());
    // Drawing alone does not start the stage: while the finger is down, ten frames leave the ball
    // where it was placed.
    frames(10);
    EXPECT_EQ(level->getBalls().front()->getPosition(), Vec2(520.0f, 300.0f));

    touch(TouchPhase::ENDED, {350.0f, 60.0f});
    EXPECT_TRUE(level->isStarted());
    EXPECT_EQ(events, (std::vector<std::string> {"first-line", "started"}));
    ASSERT_EQ(lines().size(), 1u);
    platform::PhysicsBody* lineBody = lines().front()->getPhysicsBody();
    ASSERT_NE(lineBody, nullptr);
    EXPECT_TRUE(lineBody->isDynamic());

    playUntilFinished(300);
    ASSERT_EQ(events.back(), "cleared");
    // Neither ball is pushed sideways, so they meet close to the x they started from.
    EXPECT_NEAR(level->getFinishPosition().x, 520.0f, 5.0f);
    EXPECT_EQ(level->getDiedBall(), nullptr);
    // 90 is the floor's lower edge, so the finished line came to rest on the floor and did not
    // drop through it.
    EXPECT_GT(lineBody->getPosition().y, 90.0f);
}

TEST_F(StagePlayTest, ABallDiesInALaserOrBelowTheStage)
{
    struct Case {
        const char* name;
        bool laser;
        Vec2 bluePosition;
    };
    // The first ball falls onto a laser 100 points below it, or starts at x 20, left of the
    // floor's end at 68, and falls past it. The other ball stands over the floor in both cases.
    for (const Case& c : {Case {"laser", true, {300.0f, 300.0f}}, Case {"falling", false, {20.0f, 300.0f}}}) {
        SCOPED_TRACE(c.name);
        if (c.laser) {
            Laser* laser = Laser::create(200.0f);
            ASSERT_NE(laser, nullptr);
            laser->setPosition(300.0f, 200.0f);
            level->addChild(laser);
        }
        level->initBalls(c.bluePosition, {800.0f, 132.0f});
        touch(TouchPhase::BEGAN, {600.0f, 500.0f});
        // Touching and lifting at one point, without a move, is enough to report a first line and
        // start the stage.
        touch(TouchPhase::ENDED, {600.0f, 500.0f});
        EXPECT_TRUE(level->isStarted());

        playUntilFinished(300);
        EXPECT_EQ(events, (std::vector<std::string> {"first-line", "started", "lost"}));
        EXPECT_EQ(level->getDiedBall(), level->getBalls().front());
        EXPECT_FALSE(level->getBalls().back()->isDied());
        if (!c.laser) {
            // A ball lost below the stage reports a finish height of exactly 0, while the laser
            // case reports one near the laser at y 200.
            EXPECT_EQ(level->getFinishPosition().y, 0.0f);
        } else {
            EXPECT_GT(level->getFinishPosition().y, 150.0f);
        }
        // A finished level cannot serve the next case, so the fixture is rebuilt. It also happens
        // after the last case, which leaves a complete fixture for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

} // namespace
