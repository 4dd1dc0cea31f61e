/*
 * Checks the physics world both through its own calls and through the raw Chipmunk space beneath
 * it. Many tests place bodies, advance by fixed steps and compare heights with values worked out
 * from gravity and shape sizes. Others ask overlap queries, where a small probe polygon without a
 * body stands at the queried point, and check whether moved nodes are seen. The rest covers
 * joints, degenerate shapes, auto stepping, debug drawing and calls made from inside contact
 * callbacks.
 */
#include "tests/platform/physics/PhysicsSceneFixture.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsDebugNode.h"
#include "platform/physics/PhysicsJointDistance.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

#include <chipmunk/chipmunk.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

using PhysicsWorldTest = PhysicsSceneFixture;

class PlayScene : public Scene {
public:
    static PlayScene* create()
    {
        auto* scene = new PlayScene();
        return autoreleaseIfInitialized(scene, scene->init());
    }
    bool init() override { return initWithPhysics(); }
};

// In a fresh process, so that its world holds the physics library's first space.
TEST(PhysicsWorldConsoleTest, TheFirstWorldPrintsNothing)
{
    // The threadsafe style starts the test binary again for the child instead of only forking, so
    // worlds made by earlier tests do not exist there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child captures its own output, repeats it on stderr so that a failure can show the text,
    // and gives the verdict by exit code: 0 only if a world was made and nothing was printed.
    EXPECT_EXIT(
        {
            testing::internal::CaptureStdout();
            bool made = PhysicsWorld::create() != nullptr;
            std::string printed = testing::internal::GetCapturedStdout();
            std::fputs(printed.c_str(), stderr);
            std::exit(made && printed.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ScenePhysicsTest, SubclassInitMayBuildOnInitWithPhysics)
{
    PlayScene* scene = PlayScene::create();
    ASSERT_NE(scene, nullptr);
    PhysicsWorld* world = scene->getPhysicsWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getScene(), scene);
    EXPECT_EQ(Scene::create()->getPhysicsWorld(), nullptr);
    AutoreleasePool::getInstance().drain();
}

TEST_F(PhysicsWorldTest, FreeFallOfSixtyFixedStepsFromRest)
{
    EXPECT_EQ(_world->getGravity(), Vec2(0, -500));
    PhysicsBody* ball = PhysicsBody::createCircle(10);
    Node* node = addBodyNode(ball, Vec2(100, 1000));
    steps(60);
    // Chipmunk moves by the velocity from the end of the previous step, then updates the
    // velocity: v_n = g n dt, fallen = g dt^2 (0 + 1 + ... + 59) after 60 steps.
    EXPECT_NEAR(ball->getVelocity().y, -500.0f, 0.01f);
    // 500 * 1770 / 3600 is about 245.83, while the continuous formula g t^2 / 2 would give 250, so
    // the tolerance also pins the order of the two updates. The 61st step adds 60 to the sum and
    // gives about 254.17.
    EXPECT_NEAR(1000.0f - ball->getPosition().y, 500.0f * 1770.0f / 3600.0f, 0.01f);
    steps(1);
    EXPECT_NEAR(1000.0f - ball->getPosition().y, 500.0f * 1830.0f / 3600.0f, 0.01f);
    EXPECT_EQ(node->getPosition(), ball->getPosition()) << "the node follows its dynamic body";
}

TEST_F(PhysicsWorldTest, NonDynamicBodiesStayPutWhileDynamicOnesFall)
{
    PhysicsBody* waiting = PhysicsBody::createCircle(10);
    waiting->setDynamic(false);
    Node* waitingNode = addBodyNode(waiting, Vec2(50, 60));
    PhysicsBody* stroke = PhysicsBody::createBox(Size(40, 4));
    addBodyNode(stroke, Vec2(300, 60));
    steps(600);
    EXPECT_EQ(waitingNode->getPosition(), Vec2(50, 60));
    EXPECT_EQ(waiting->getPosition(), Vec2(50, 60));
    EXPECT_LT(stroke->getPosition().y, -1000.0f);
}

// Corners run clockwise from the top left; the side is 2 * half.
std::vector<Vec2> square(const Vec2& centre, float half)
{
    return {centre + Vec2(-half, half), centre + Vec2(half, half), centre + Vec2(half, -half),
            centre + Vec2(-half, -half)};
}

// Asks with a probe 4 units wide whose points are already world coordinates, as it has no body.
// With no callback, only the returned flag matters.
bool overlapsAt(PhysicsWorld* world, const Vec2& centre)
{
    std::vector<Vec2> points = square(centre, 2);
    PhysicsShapePolygon* probe = PhysicsShapePolygon::create(points.data(), static_cast<int>(points.size()));
    return world->shapeQuery(nullptr, probe, nullptr);
}

TEST_F(PhysicsWorldTest, ShapeQuerySeesEveryShapeWithUpToDatePoses)
{
    PhysicsBody* area = PhysicsBody::createBox(Size(200, 100));
    area->setDynamic(false);
    area->setCategoryBitmask(0);
    area->setCollisionBitmask(0);
    area->setContactTestBitmask(0);
    Node* areaNode = addBodyNode(area, Vec2(0, 0));

    // The box reaches x = 100 and y = 50, so the probe ending at 92 and 42 lies inside, while the
    // one starting at x = 118 is clear.
    EXPECT_TRUE(overlapsAt(_world, Vec2(90, 40))) << "empty masks still refuse strokes";
    EXPECT_FALSE(overlapsAt(_world, Vec2(120, 0)));

    // No step follows the move, so shapeQuery() has to fetch the node's new position itself.
    areaNode->setPosition(Vec2(500, 0));
    EXPECT_TRUE(overlapsAt(_world, Vec2(500, 0))) << "moved since the last step";
    EXPECT_FALSE(overlapsAt(_world, Vec2(0, 0)));

    areaNode->removeFromParent();
    EXPECT_FALSE(overlapsAt(_world, Vec2(500, 0)));
}

TEST_F(PhysicsWorldTest, ShapeQueryInsideAContactCallbackSeesThePosesOfTheStep)
{
    PhysicsBody* floor = PhysicsBody::createBox(Size(100, 20));
    floor->setDynamic(false);
    floor->setContactTestBitmask(1);
    Node* floorNode = addBodyNode(floor, Vec2(0, 0));
    PhysicsBody* ball = PhysicsBody::createCircle(5);
    ball->setContactTestBitmask(1);
    addBodyNode(ball, Vec2(0, 16));
    int queries = 0;
    listen([&](PhysicsContact&) {
        // Outside a step the query would pick this move up. During one it keeps the poses the step
        // works with, so the floor is still found at the origin.
        floorNode->setPosition(Vec2(500, 0));
        EXPECT_TRUE(overlapsAt(_world, Vec2(0, 0)));
        EXPECT_FALSE(overlapsAt(_world, Vec2(500, 0)));
        ++queries;
        return true;
    });
    steps(30);
    EXPECT_EQ(queries, 1);
}

TEST_F(PhysicsWorldTest, ShapeQueryCallsTheCallbackForEachOverlap)
{
    for (float x : {0.0f, 3.0f}) {
        PhysicsBody* body = PhysicsBody::createCircle(5);
        body->setDynamic(false);
        addBodyNode(body, Vec2(x, 0));
    }
    int calls = 0;
    // The probe spans x from 0.5 to 2.5 and so lies within both circles, which cover -5 to 5 and
    // -2 to 8.
    std::vector<Vec2> points = square(Vec2(1.5f, 0), 1);
    PhysicsShapePolygon* probe = PhysicsShapePolygon::create(points.data(), static_cast<int>(points.size()));
    EXPECT_TRUE(_world->shapeQuery([](cpShape*, cpContactPointSet*, void* data) { ++*static_cast<int*>(data); }, probe,
                                   &calls));
    EXPECT_EQ(calls, 2);
}

// Goes straight to Chipmunk, which knows nothing of nodes, so the caller must run updateBodies()
// after moving one. The capture-free lambda converts to the plain function pointer Chipmunk takes,
// and the count travels through the data pointer.
bool rawOverlapsAt(PhysicsWorld* world, const Vec2& centre)
{
    std::vector<Vec2> points = square(centre, 2);
    PhysicsShapePolygon* probe = PhysicsShapePolygon::create(points.data(), 4);
    int overlaps = 0;
    cpSpaceShapeQuery(
        world->getCPSpace(), probe->getCPShapes().front(),
        [](cpShape*, cpContactPointSet*, void* data) { ++*static_cast<int*>(data); }, &overlaps);
    return overlaps > 0;
}

TEST_F(PhysicsWorldTest, ARawChipmunkQueryWithABodylessShapeSeesTheUpdatedWorld)
{
    PhysicsBody* box = PhysicsBody::createBox(Size(10, 10));
    box->setDynamic(false);
    Node* node = addBodyNode(box, Vec2(100, 100));
    EXPECT_TRUE(rawOverlapsAt(_world, Vec2(100, 100)));
    EXPECT_FALSE(rawOverlapsAt(_world, Vec2(0, 0)));
    node->setPosition(Vec2(0, 0));
    _world->updateBodies();
    EXPECT_FALSE(rawOverlapsAt(_world, Vec2(100, 100)));
    EXPECT_TRUE(rawOverlapsAt(_world, Vec2(0, 0)));
}

TEST_F(PhysicsWorldTest, ShapesAddedToABodyInTheWorldCollide)
{
    PhysicsBody* shelf = PhysicsBody::createBox(Size(20, 20));
    shelf->setDynamic(false);
    addBodyNode(shelf, Vec2(0, 0));
    // The vector from square() is a temporary that lives until the end of this statement, so
    // data() stays valid for the whole create() call.
    shelf->addShape(PhysicsShapePolygon::create(square(Vec2(200, 0), 10).data(), 4));
    PhysicsBody* ball = PhysicsBody::createCircle(5, PhysicsMaterial(1, 0, 0));
    addBodyNode(ball, Vec2(200, 30));
    steps(90);
    // The added square's top is at y = 10, so a ball of radius 5 rests at 15. Without that square
    // it would drop more than 500 units in 90 steps.
    EXPECT_NEAR(ball->getPosition().y, 15.0f, 0.5f);
}

TEST_F(PhysicsWorldTest, PinJointHoldsABoardOnItsPivotUntilAPartLeaves)
{
    PhysicsBody* pivot = PhysicsBody::createCircle(2);
    pivot->setDynamic(false);
    // Zero masks stop the pivot from colliding with the board that covers it.
    pivot->setCategoryBitmask(0);
    pivot->setCollisionBitmask(0);
    Node* pivotNode = addBodyNode(pivot, Vec2(200, 200));
    PhysicsBody* board = PhysicsBody::createBox(Size(200, 10), PhysicsMaterial(1, 0.1f, 0.5f), Vec2(30, 0));
    addBodyNode(board, Vec2(200, 200));

    PhysicsJointDistance* joint = PhysicsJointDistance::create(board, pivot);
    ASSERT_NE(joint, nullptr);
    _world->addJoint(joint);
    ASSERT_EQ(joint->getWorld(), _world);
    board->setAngularVelocity(1.0f);
    steps(120);
    EXPECT_TRUE(board->getPosition().fuzzyEquals(Vec2(200, 200), 0.5f));
    EXPECT_GT(board->getAngle(), 1.0f) << "it turns about the pivot";

    // Removing the pivot's node also takes the joint out of the world, so the board then falls
    // freely.
    pivotNode->removeFromParent();
    EXPECT_EQ(joint->getWorld(), nullptr);
    EXPECT_TRUE(_world->getAllJoints().empty());
    steps(60);
    EXPECT_LT(board->getPosition().y, 100.0f);
}

TEST_F(PhysicsWorldTest, DegenerateGeometryNeverGivesNaN)
{
    const std::vector<std::vector<Vec2>> polygons = {
        {{5, 5}, {5, 5}, {5, 5}, {5, 5}}, // a zero-length segment's quad
        {{0, 0}, {10, 0}, {20, 0}}, // collinear
        {{0, 0}, {0, 0}, {10, 10}, {10, 10}},
        {{1, 1}},
    };
    PhysicsBody* floor = PhysicsBody::createBox(Size(1000, 20));
    floor->setDynamic(false);
    addBodyNode(floor, Vec2(0, 0));
    std::vector<PhysicsBody*> bodies;
    for (const std::vector<Vec2>& points : polygons) {
        PhysicsBody* body = PhysicsBody::createPolygon(points.data(), static_cast<int>(points.size()));
        // A real tip keeps the body solid next to the skipped part.
        body->addShape(PhysicsShapePolygon::create(square(Vec2(0, 0), 3).data(), 4, PhysicsMaterial(1, 0, 0)));
        addBodyNode(body, Vec2(static_cast<float>(bodies.size()) * 50.0f, 30));
        bodies.push_back(body);
    }
    // This body has no solid part at all, so it gets the default mass and nothing holds it up, yet
    // its values must still be finite.
    PhysicsBody* onlyDegenerate = PhysicsBody::createPolygon(polygons[0].data(), 4);
    addBodyNode(onlyDegenerate, Vec2(400, 30));
    bodies.push_back(onlyDegenerate);

    steps(120);
    for (PhysicsBody* body : bodies) {
        EXPECT_TRUE(std::isfinite(body->getMass()) && body->getMass() > 0.0f);
        EXPECT_TRUE(std::isfinite(body->getMoment()) && body->getMoment() > 0.0f);
        EXPECT_TRUE(std::isfinite(body->getPosition().x) && std::isfinite(body->getPosition().y));
        EXPECT_TRUE(std::isfinite(body->getAngle()));
    }
    EXPECT_EQ(onlyDegenerate->getMass(), PhysicsBody::DEFAULT_MASS);
    EXPECT_GT(bodies[0]->getPosition().y, 10.0f) << "the tip rests on the floor";
}

TEST_F(PhysicsWorldTest, ABoldLineOfSevenHundredEightyFourShapesLandsWithItsFullMass)
{
    PhysicsBody* floor = PhysicsBody::createBox(Size(4000, 20));
    floor->setDynamic(false);
    addBodyNode(floor, Vec2(0, 0));
    PhysicsBody* line = PhysicsBody::create();
    for (int i = 0; i < 784; ++i) {
        // Squares of side 2 at every 2 units from x = -784 to 782, edge to edge in one line.
        float x = static_cast<float>(i) * 2.0f - 784.0f;
        line->addShape(PhysicsShapePolygon::create(square(Vec2(x, 0), 1).data(), 4, PhysicsMaterial(0.5f, 0, 0.5f)));
    }
    // Each square has area 4 and density 0.5, so the whole weighs 784 * 4 * 0.5 = 1568.
    EXPECT_NEAR(line->getMass(), 784.0f * 4.0f * 0.5f, 0.01f);
    addBodyNode(line, Vec2(0, 40));
    steps(120);
    EXPECT_NEAR(line->getPosition().y, 11.0f, 0.5f);
}

TEST_F(PhysicsWorldTest, EveryShapeOfABodyEntersTheSpaceOnceAndLeavesWithIt)
{
    // Shapes enter out of their order (to keep Chipmunk's tree balanced): none may be
    // skipped or added twice, whatever the count. A flat shape has nothing to add.
    for (int count : {1, 2, 3, 4, 7, 8, 201}) {
        SCOPED_TRACE(count);
        PhysicsBody* body = PhysicsBody::create();
        body->setDynamic(false);
        for (int i = 0; i < count; ++i) {
            body->addShape(PhysicsShapePolygon::create(square(Vec2(static_cast<float>(i) * 10.0f, 0), 4).data(), 4));
        }
        // The flat two-point shape is in the body's list but must not add to the count found in
        // the space.
        const Vec2 flat[2] = {Vec2(0, 0), Vec2(1, 0)};
        body->addShape(PhysicsShapePolygon::create(flat, 2));
        Node* node = addBodyNode(body, Vec2(0, 500));
        cpSpace* space = _world->getCPSpace();
        int inSpace = 0;
        for (const PhysicsShape* shape : body->getShapes()) {
            for (cpShape* cpShape : shape->getCPShapes()) {
                inSpace += cpSpaceContainsShape(space, cpShape) ? 1 : 0;
            }
        }
        EXPECT_EQ(inSpace, count);
        // Each square is 8 wide at a spacing of 10 and the probe is 4 wide, so a hit can come only
        // from shape i and not from its neighbours.
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(overlapsAt(_world, Vec2(static_cast<float>(i) * 10.0f, 500))) << "shape " << i;
        }
        EXPECT_FALSE(overlapsAt(_world, Vec2(static_cast<float>(count) * 10.0f + 10.0f, 500)));

        node->removeFromParent();
        for (const PhysicsShape* shape : body->getShapes()) {
            for (cpShape* cpShape : shape->getCPShapes()) {
                EXPECT_FALSE(cpSpaceContainsShape(space, cpShape));
            }
        }
        EXPECT_FALSE(overlapsAt(_world, Vec2(0, 500)));
    }
}

TEST_F(PhysicsWorldTest, AutoStepStepsByTheFrameTimeWhileOn)
{
    PhysicsBody* ball = PhysicsBody::createCircle(10);
    addBodyNode(ball, Vec2(0, 100));
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->update(0.5f);
    EXPECT_EQ(ball->getPosition().y, 100.0f) << "off by default";
    _world->setAutoStep(true);
    // The first half second moves nothing, since the velocity is still 0, but raises the speed to
    // 250. The second moves 250 * 0.5 = 125 units, the 500 * 0.25 expected below.
    scheduler->update(0.5f);
    scheduler->update(0.5f);
    EXPECT_NEAR(ball->getPosition().y, 100.0f - 500.0f * 0.25f, 1e-3f);
    _world->setAutoStep(false);
    scheduler->update(0.5f);
    EXPECT_NEAR(ball->getPosition().y, 100.0f - 500.0f * 0.25f, 1e-3f);
}

TEST_F(PhysicsWorldTest, DebugDrawingSitsOnTopOfTheSceneWhileItsMaskIsOn)
{
    EXPECT_EQ(_world->getDebugNode(), nullptr);
    const Vec2 chain[3] = {{0, 0}, {10, 0}, {10, 10}};
    addBodyNode(PhysicsBody::createEdgeChain(chain, 3), Vec2(0, 0));
    addBodyNode(PhysicsBody::createCircle(5), Vec2(50, 50));
    addBodyNode(PhysicsBody::createBox(Size(5, 5)), Vec2(80, 50));
    _world->setDebugDrawMask(PhysicsWorld::DEBUGDRAW_ALL);
    PhysicsDebugNode* node = _world->getDebugNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), _scene);
    node->redraw();
    EXPECT_GT(node->getVertexCount(), 0u);
    _world->setDebugDrawMask(PhysicsWorld::DEBUGDRAW_NONE);
    EXPECT_EQ(_world->getDebugNode(), nullptr);
    // Only the three body nodes are left, so the debug node has gone from the scene too.
    EXPECT_EQ(_scene->getChildrenCount(), 3u);
}

TEST_F(PhysicsWorldTest, AStepInsideACallbackIsIgnored)
{
    PhysicsBody* floor = PhysicsBody::createBox(Size(100, 20));
    floor->setDynamic(false);
    floor->setContactTestBitmask(1);
    addBodyNode(floor, Vec2(0, 0));
    PhysicsBody* ball = PhysicsBody::createCircle(5);
    ball->setContactTestBitmask(1);
    addBodyNode(ball, Vec2(0, 16));
    int begins = 0;
    listen([&](PhysicsContact&) {
        ++begins;
        // The outer step is still running here, so this call must do nothing; the single begin
        // shows that it did not start the contact over.
        _world->step(FIXED_STEP);
        return true;
    });
    steps(30);
    EXPECT_EQ(begins, 1);
}

} // namespace
} // namespace platform
