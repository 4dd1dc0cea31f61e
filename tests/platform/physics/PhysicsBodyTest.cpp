/*
 * Checks how physics bodies get their mass and moment, follow their scene nodes and hand simulated
 * poses back, often reading the Chipmunk body underneath as well. The mass tests mostly use loose
 * bodies, while the fixture tests put nodes into a scene with a physics world. There
 * updateBodies() carries node changes to the bodies and steps() also simulates, so checks of pose
 * and shape size come after one of them. Several tests build the same body by two routes and
 * demand exactly equal results, so a change in the order of float operations can fail them.
 */
#include "tests/platform/physics/PhysicsSceneFixture.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/ActionManager.h"
#include "platform/scene/actions/MoveBy.h"

#include "platform/physics/PhysicsShapePolygon.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr float PI = 3.14159265358979f;

using PhysicsBodyTest = PhysicsSceneFixture;

PhysicsBody* bodyWithShapesAddedTogether()
{
    PhysicsBody* body = PhysicsBody::create();
    // The null entry must be skipped without losing the shape after it: the mass table expects 400
    // + 100 * PI, the box and the circle together.
    body->addShapes({PhysicsShapeBox::create(Size(10, 20), PhysicsMaterial(2, 0, 0)), nullptr,
                     PhysicsShapeCircle::create(10, PhysicsMaterial(1, 0, 0), Vec2(0, 10))});
    return body;
}

TEST(PhysicsBodyMassTest, MassIsDensityTimesAreaAndMomentIsAboutTheOrigin)
{
    struct MassCase {
        const char* name;
        PhysicsBody* body;
        float mass;
        float moment;
    };
    // Mass is density times area: 2 * (10 * 20) = 400 for the box. Its moment about its own centre
    // is m * (w^2 + h^2) / 12 = 400 * 500 / 12, and an offset d adds m * d^2, so 5 units add 400 *
    // 25. For the circle r^2 / 2 = 50 and d^2 = 100 make the factor 150. Bodies without shapes or
    // density fall back to the defaults.
    const MassCase cases[] = {
        {"box", PhysicsBody::createBox(Size(10, 20), PhysicsMaterial(2, 0, 0)), 400.0f, 400.0f * 500.0f / 12.0f},
        {"offset box", PhysicsBody::createBox(Size(10, 20), PhysicsMaterial(2, 0, 0), Vec2(5, 0)), 400.0f,
         400.0f * 500.0f / 12.0f + 400.0f * 25.0f},
        {"offset circle", PhysicsBody::createCircle(10, PhysicsMaterial(1, 0, 0), Vec2(0, 10)), 100.0f * PI,
         100.0f * PI * (50.0f + 100.0f)},
        {"no density", PhysicsBody::createBox(Size(10, 20), PhysicsMaterial(0, 0, 0)), PhysicsBody::DEFAULT_MASS,
         PhysicsBody::DEFAULT_MOMENT},
        {"empty", PhysicsBody::create(), PhysicsBody::DEFAULT_MASS, PhysicsBody::DEFAULT_MOMENT},
        {"explicit", PhysicsBody::create(1000, 1e7f), 1000.0f, 1e7f},
        {"shapes added together", bodyWithShapesAddedTogether(), 400.0f + 100.0f * PI,
         400.0f * 500.0f / 12.0f + 100.0f * PI * (50.0f + 100.0f)},
    };
    for (const MassCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance is relative, one part in ten thousand, because the expected values run
        // from the defaults up to 1e7.
        EXPECT_NEAR(c.body->getMass(), c.mass, c.mass * 1e-4f);
        EXPECT_NEAR(c.body->getMoment(), c.moment, c.moment * 1e-4f);
        EXPECT_NEAR(cpBodyGetMass(c.body->getCPBody()), c.mass, c.mass * 1e-4f);
        EXPECT_NEAR(cpBodyGetMoment(c.body->getCPBody()), c.moment, c.moment * 1e-4f);
        // The centre of gravity stays at the body's origin even for offset shapes, which is why
        // their moments must include the offset term.
        EXPECT_EQ(cpBodyGetCenterOfGravity(c.body->getCPBody()).x, 0.0);
        EXPECT_EQ(cpBodyGetCenterOfGravity(c.body->getCPBody()).y, 0.0);
    }
}

// A new body's Chipmunk body is a copy of one made once: it must be the very body Chipmunk
// makes for its type, apart from the pointer back to its owner.
TEST(PhysicsBodyMassTest, NewBodiesHoldTheChipmunkBodyOfTheirType)
{
    for (bool dynamic : {true, false}) {
        SCOPED_TRACE(dynamic ? "dynamic" : "kinematic");
        cpBody* made = cpBodyNew(PhysicsBody::DEFAULT_MASS, PhysicsBody::DEFAULT_MOMENT);
        if (!dynamic) {
            cpBodySetType(made, CP_BODY_TYPE_KINEMATIC);
        }
        // The kinematic body carries a box and must still match a Chipmunk body made without any
        // shape, so the box's mass must not show on it.
        PhysicsBody* body = dynamic
            ? PhysicsBody::create()
            : PhysicsBody::createBox(Size(10, 10), PHYSICSBODY_MATERIAL_DEFAULT, Vec2::ZERO, false);
        EXPECT_EQ(cpBodyGetUserData(body->getCPBody()), body);
        // The owner pointer is cleared in a copy, since the real body still needs it. memcmp then
        // covers every other byte, including internal fields and padding that no getter shows.
        cpBody copied;
        std::memcpy(&copied, body->getCPBody(), sizeof(cpBody));
        copied.userData = nullptr;
        EXPECT_EQ(std::memcmp(&copied, made, sizeof(cpBody)), 0);
        cpBodyFree(made);
    }
    AutoreleasePool::getInstance().drain();
}

// A non-dynamic body sums its shapes' mass only when asked or made dynamic: the values must
// be exactly those of a body that was dynamic all along, shapes removed included.
TEST(PhysicsBodyMassTest, ANonDynamicBodyHasTheMassOfItsDynamicTwin)
{
    // The type is set before any shape is added, so the twins differ in it during the whole build.
    // Fractional sizes and densities let a different order of summing show up as a rounding
    // difference.
    const auto build = [](bool dynamic) {
        PhysicsBody* body = PhysicsBody::create();
        body->setDynamic(dynamic);
        const Vec2 triangle[3] = {{0, 0}, {7.5f, 1}, {2, 9.25f}};
        body->addShape(PhysicsShapeBox::create(Size(10.5f, 3), PhysicsMaterial(2, 0, 0), Vec2(1, 2)));
        body->addShape(PhysicsShapeCircle::create(4.25f, PhysicsMaterial(0.7f, 0, 0), Vec2(-3, 5)));
        body->addShape(PhysicsShapePolygon::create(triangle, 3, PhysicsMaterial(1.3f, 0, 0), Vec2(4, -1)));
        body->addShape(PhysicsShapeBox::create(Size(2, 2), PhysicsMaterial(5, 0, 0)), false);
        return body;
    };
    PhysicsBody* dynamic = build(true);
    PhysicsBody* asked = build(false);
    // This one is not asked for its mass before it turns dynamic, so the sum has to be made by
    // setDynamic() or by the later access to its Chipmunk body, not by getMass() as for the asked
    // twin.
    PhysicsBody* turned = build(false);
    EXPECT_EQ(asked->getMass(), dynamic->getMass());
    EXPECT_EQ(asked->getMoment(), dynamic->getMoment());
    turned->setDynamic(true);
    EXPECT_EQ(cpBodyGetMass(turned->getCPBody()), cpBodyGetMass(dynamic->getCPBody()));
    EXPECT_EQ(cpBodyGetMoment(turned->getCPBody()), cpBodyGetMoment(dynamic->getCPBody()));

    for (PhysicsBody* body : {dynamic, asked}) {
        // Index 1 is the circle. Both bodies have already given their mass by now, so the removal
        // must correct a sum that was made earlier, and end on the same float in both.
        body->removeShape(body->getShapes().at(1));
    }
    EXPECT_EQ(asked->getMass(), dynamic->getMass());
    EXPECT_EQ(asked->getMoment(), dynamic->getMoment());
    AutoreleasePool::getInstance().drain();
}

TEST(PhysicsBodyMassTest, APolygonPlacedLaterIsThePolygonMadeWithItsOffset)
{
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        Vec2 offset;
    };
    // Besides two ordinary polygons, the table has points on one line, which enclose no area, and
    // an offset that is not a number. For the latter, area and moment must still come out as
    // ordinary numbers, because NaN would not compare equal to itself below.
    const Case cases[] = {
        {"quad", {{0.1f, 0}, {20.3f, 1.7f}, {19.9f, 17.2f}, {-0.4f, 15}}, Vec2(-311.37f, 47.91f)},
        {"triangle", {{0, 0}, {7.5f, 1}, {2, 9.25f}}, Vec2(4, -1)},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}}, Vec2(3, 3)},
        {"non-finite offset", {{0, 0}, {5, 0}, {5, 5}}, Vec2(NAN, 1)},
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.points.size());
        const PhysicsMaterial material(1.3f, 0.2f, 0.4f);
        PhysicsShapePolygon* atOnce = PhysicsShapePolygon::create(c.points.data(), count, material, c.offset);
        PhysicsShapePolygon* later = PhysicsShapePolygon::createUnplaced(c.points.data(), count, material);
        // Until it is placed the polygon counts as degenerate, whatever its points are.
        EXPECT_TRUE(later->isDegenerate()) << c.name;
        later->place(c.offset);
        // Only the first placement counts. If this call had any effect, the offset and points
        // would no longer match those made with c.offset.
        later->place(Vec2(100, 100));
        EXPECT_EQ(later->isDegenerate(), atOnce->isDegenerate()) << c.name;
        EXPECT_EQ(later->getPoints(), atOnce->getPoints()) << c.name;
        EXPECT_EQ(later->getOffset(), atOnce->getOffset()) << c.name;
        EXPECT_EQ(later->getArea(), atOnce->getArea()) << c.name;
        EXPECT_EQ(later->getMoment(), atOnce->getMoment()) << c.name;
    }
    AutoreleasePool::getInstance().drain();
}

TEST(PhysicsBodyMassTest, ExplicitMassAndRotationLockSurviveTypeChanges)
{
    PhysicsBody* disc = PhysicsBody::createCircle(20, PhysicsMaterial(1, 0, 0));
    disc->setDynamic(false);
    // Set while the body is not dynamic, so the value and the rotation lock after it must be
    // remembered and applied when the body turns dynamic again.
    disc->setMass(5000);
    disc->setRotationEnable(false);
    disc->setDynamic(true);
    // Zero, negative and non-finite masses must be ignored and leave 5000 in place; the same goes
    // for the NaN moment below.
    for (float invalid : {0.0f, -1.0f, NAN, INFINITY}) {
        disc->setMass(invalid);
    }
    disc->setMoment(NAN);
    EXPECT_EQ(disc->getMass(), 5000.0f);
    EXPECT_EQ(cpBodyGetMass(disc->getCPBody()), 5000.0);
    // An infinite moment is how the rotation lock appears in Chipmunk: no torque can turn the
    // body.
    EXPECT_EQ(cpBodyGetMoment(disc->getCPBody()), INFINITY);
    disc->setRotationEnable(true);
    // The moment is m * r^2 / 2 with the mass from the shape, 400 * PI * 200, about 251327. The
    // explicit mass of 5000 does not enter it; that would give 1000000.
    EXPECT_NEAR(cpBodyGetMoment(disc->getCPBody()), 400.0 * PI * 200.0, 1.0) << "moment still from the shape";

    PhysicsBody* gear = PhysicsBody::createCircle(20);
    gear->setMoment(1e8f);
    gear->setDynamic(false);
    gear->setDynamic(true);
    EXPECT_EQ(cpBodyGetMoment(gear->getCPBody()), 1e8);
    // An explicit moment leaves the mass to the shape: the default material's density of 0.1 times
    // the area 400 * PI, about 125.7.
    EXPECT_NEAR(gear->getMass(), 0.1f * 400.0f * PI, 0.01f);
    AutoreleasePool::getInstance().drain();
}

// Off a space a dynamic body leaves its mass off the Chipmunk body until needed: the body
// the space holds, reached without the body's accessor, must have it once it enters.
TEST_F(PhysicsBodyTest, ABodyBuiltOffTheSpaceEntersItWithItsMass)
{
    PhysicsBody* body = PhysicsBody::create();
    // The box is added while the body is not dynamic and the circle after it turns dynamic, so the
    // mass on entry must include shapes from both phases.
    body->setDynamic(false);
    body->addShape(PhysicsShapeBox::create(Size(10, 20), PhysicsMaterial(2, 0, 0)));
    body->setDynamic(true);
    body->addShape(PhysicsShapeCircle::create(10, PhysicsMaterial(1, 0, 0), Vec2(0, 10)));
    addBodyNode(body, Vec2(0, 100));
    _world->updateBodies();

    cpBody* entered = nullptr;
    // The space is asked directly because getCPBody() could itself bring the mass up to date and
    // hide a body that entered without it. The callback keeps the last body visited, which is
    // enough while the space holds just this one.
    cpSpaceEachBody(
        _world->getCPSpace(), [](cpBody* each, void* data) { *static_cast<cpBody**>(data) = each; }, &entered);
    ASSERT_NE(entered, nullptr);
    EXPECT_NEAR(cpBodyGetMass(entered), 400.0 + 100.0 * PI, 1e-2);
    EXPECT_NEAR(cpBodyGetMoment(entered), 400.0 * 500.0 / 12.0 + 100.0 * PI * 150.0, 1.0);

    // Once in the space there is no delay: the extra 10 by 10 box of density 1 adds its 100 with
    // no updateBodies() in between.
    body->addShape(PhysicsShapeBox::create(Size(10, 10), PhysicsMaterial(1, 0, 0)));
    EXPECT_NEAR(cpBodyGetMass(entered), 500.0 + 100.0 * PI, 1e-2) << "in the space at once";
}

TEST_F(PhysicsBodyTest, BodyFollowsItsNodeThroughAScaledRotatedOffsetChain)
{
    Node* level = Node::create();
    level->setPosition(Vec2(100, 50));
    level->setRotation(90);
    _scene->addChild(level);
    Node* holder = Node::create();
    holder->setPosition(Vec2(10, 0));
    level->addChild(holder);

    PhysicsBody* body = PhysicsBody::createBox(Size(10, 10));
    body->setDynamic(false);
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(Vec2(0, 0));
    node->setRotation(30);
    node->setPhysicsBody(body); // attached at world scale 1
    holder->addChild(node);
    // Scaled after the attachment, so the factor 2 applies to the box and doubles it from 10 to
    // 20.
    holder->setScale(2);

    _world->updateBodies();
    // (10, 0) turned 90 degrees clockwise about the level's origin.
    EXPECT_TRUE(body->getPosition().fuzzyEquals(Vec2(100, 40), 1e-3f))
        << body->getPosition().x << "," << body->getPosition().y;
    // The turns of level and node add up: 90 + 30 = 120 degrees clockwise, hence the minus sign.
    EXPECT_NEAR(body->getAngle(), -120.0f * PI / 180.0f, 1e-5f) << "clockwise degrees become counter-clockwise radians";
    auto* box = static_cast<PhysicsShapeBox*>(body->getShapes().front());
    EXPECT_EQ(box->getSize(), Size(20, 20));

    // The new scale replaces the old one instead of multiplying it: 10 * 3 = 30 and 10 * 1.5 = 15,
    // not 60 and 30. The node's own turn of 30 degrees does not mix the two axes.
    holder->setScale(3, 1.5f);
    _world->updateBodies();
    EXPECT_EQ(box->getSize(), Size(30, 15));
}

// A non-dynamic body's pose is written without Chipmunk's setters: the body must be the very
// one those setters leave, on entry and on every later move.
TEST_F(PhysicsBodyTest, ANonDynamicBodyTakesThePoseChipmunksSettersGive)
{
    struct PoseCase {
        const char* name;
        Vec2 position;
        float rotation;
        float rotationOffset;
    };
    // The negative zeros matter because the bodies are compared byte by byte, where -0.0 and 0.0
    // differ although == calls them equal.
    const PoseCase cases[] = {
        {"unturned", Vec2(12.5f, -7.25f), 0.0f, 0.0f},
        {"negative zero", Vec2(-0.0f, 3.0f), -0.0f, -0.0f},
        {"turned", Vec2(100.1f, 0.3f), 30.0f, 0.0f},
        {"turned back by its offset", Vec2(-41.0f, 77.7f), -45.0f, -0.7853982f},
        {"half turn", Vec2(5.0f, 5.0f), 180.0f, 0.1f},
    };
    PhysicsBody* body = PhysicsBody::createBox(Size(10, 10), PHYSICSBODY_MATERIAL_DEFAULT, Vec2::ZERO, false);
    Node* node = addBodyNode(body, Vec2(1, 2));
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        cpBody twin;
        // Copied before the move, so the twin and the real body start from the same bytes and only
        // the way the pose is written can set them apart.
        std::memcpy(&twin, body->getCPBody(), sizeof(cpBody));
        node->setPosition(c.position);
        node->setRotation(c.rotation);
        body->setRotationOffset(c.rotationOffset);
        _world->updateBodies();
        const cpBody* synced = body->getCPBody();
        // The twin gets the pose the body ended with, not the one in the table, so rounding on the
        // way from node to body plays no part. The last check of the loop covers the position
        // itself.
        cpBodySetPosition(&twin, synced->p);
        cpBodySetAngle(&twin, synced->a);
        EXPECT_EQ(std::memcmp(&twin, synced, sizeof(cpBody)), 0);
        EXPECT_TRUE(body->getPosition().fuzzyEquals(c.position, 1e-4f));
    }
}

TEST_F(PhysicsBodyTest, ScaleIsRelativeToTheScaleAtAttachTime)
{
    PhysicsBody* floor = PhysicsBody::createBox(Size(400, 20));
    floor->setDynamic(false);
    addBodyNode(floor, Vec2(0, 0));

    // A sprite of a 64-pixel texture shown one unit wide gets a body of radius 0.5 and
    // is then scaled up 30 times: a circle of radius 15.
    Node* sprite = Node::create();
    sprite->setScale(1.0f / 64.0f);
    sprite->setPosition(Vec2(0, 100));
    sprite->setPhysicsBody(PhysicsBody::createCircle(0.5f));
    _scene->addChild(sprite);
    sprite->setScale(30.0f / 64.0f);
    steps(120);
    auto* circle = static_cast<PhysicsShapeCircle*>(sprite->getPhysicsBody()->getShapes().front());
    EXPECT_NEAR(circle->getRadius(), 15.0f, 1e-4f);
    // The floor is 20 high and centred on 0, so its top is at 10 and the circle's centre rests 15
    // above that.
    EXPECT_NEAR(sprite->getPosition().y, 10.0f + 15.0f, 0.5f) << "it rests at its scaled radius";

    PhysicsBody* snow = PhysicsBody::createBox(Size(10, 10));
    Node* snowNode = Node::create();
    // The starting scale is uneven, so the ratio must be taken for each axis: 4 / 2 = 2 across and
    // 1 / 1 = 1 up, which turns 10 by 10 into 20 by 10.
    snowNode->setScale(2, 1);
    snowNode->setPhysicsBody(snow);
    snowNode->setScale(4, 1);
    // The new scale has not reached the shape yet; that happens when the world updates its bodies.
    EXPECT_EQ(static_cast<PhysicsShapeBox*>(snow->getShapes().front())->getSize(), Size(10, 10));
    _scene->addChild(snowNode);
    _world->updateBodies();
    EXPECT_EQ(static_cast<PhysicsShapeBox*>(snow->getShapes().front())->getSize(), Size(20, 10));
}

TEST_F(PhysicsBodyTest, AreaMassFollowsScaleUnlessSetExplicitly)
{
    PhysicsBody* computed = PhysicsBody::createBox(Size(10, 10), PhysicsMaterial(1, 0, 0));
    PhysicsBody* explicitMass = PhysicsBody::createBox(Size(10, 10), PhysicsMaterial(1, 0, 0));
    explicitMass->setMass(1000);
    Node* a = addBodyNode(computed, Vec2(0, 0));
    Node* b = addBodyNode(explicitMass, Vec2(50, 0));
    EXPECT_NEAR(computed->getMoment(), 100.0f * 200.0f / 12.0f, 1e-2f);
    // Doubling both sides makes the area, and so the mass, 4 times as large: 100 becomes 400. The
    // moment grows 16 times, from 100 * 200 / 12 to 400 * 800 / 12. A mass set by hand stays as it
    // is.
    a->setScale(2);
    b->setScale(2);
    _world->updateBodies();
    EXPECT_NEAR(computed->getMass(), 400.0f, 1e-3f);
    EXPECT_NEAR(computed->getMoment(), 400.0f * 800.0f / 12.0f, 1e-1f) << "the moment follows the scale too";
    EXPECT_EQ(explicitMass->getMass(), 1000.0f);
}

TEST_F(PhysicsBodyTest, DynamicBodyWritesBackInItsParentsSpaceAndCodeMovesTeleportIt)
{
    Node* level = Node::create();
    level->setPosition(Vec2(200, 300));
    // A half turn flips both axes, so a node at (10, 0) lies at 200 - 10 = 190 in the world, and a
    // body falling in the world rises in the level's own coordinates.
    level->setRotation(180);
    _scene->addChild(level);
    PhysicsBody* ball = PhysicsBody::createCircle(5);
    Node* node = addBodyNode(ball, Vec2(10, 0), level);
    steps(30);
    Vec2 world = ball->getPosition();
    EXPECT_TRUE(level->convertToWorldSpace(node->getPosition()).fuzzyEquals(world, 1e-3f));
    EXPECT_NEAR(world.x, 190.0f, 1e-3f);

    Vec2 velocity = ball->getVelocity();
    node->setPosition(node->getPosition() + Vec2(-100, 0)); // 100 to the right in the world
    steps(1);
    EXPECT_NEAR(ball->getPosition().x, 290.0f, 1e-3f);
    // The move must not be turned into speed: the velocity differs from the one before only by one
    // step of gravity, 500 downwards.
    EXPECT_NEAR(ball->getVelocity().y, velocity.y - 500.0f * FIXED_STEP, 1e-2f) << "velocity kept";
}

// A dynamic body's node moves on every step, while the frame of its parent is kept from step
// to step: changes to the node's ancestors between steps must still reach the body's shapes
// and the poses written back.
TEST_F(PhysicsBodyTest, ADynamicBodyFollowsItsAncestorsChangesBetweenSteps)
{
    using Change = void (*)(Node* level, Node* holder);
    struct ChangeCase {
        const char* name;
        Change change;
        Size boxSize;
    };
    // Moves and turns leave the box at 10 by 10. Scales on either ancestor reach it axis by axis,
    // so the level's 1.5 by 0.5 gives 15 by 5.
    const ChangeCase cases[] = {
        {"holder moved", [](Node*, Node* holder) { holder->setPosition(Vec2(40, -10)); }, Size(10, 10)},
        {"holder turned", [](Node*, Node* holder) { holder->setRotation(90); }, Size(10, 10)},
        {"level moved", [](Node* level, Node*) { level->setPosition(Vec2(-30, 25)); }, Size(10, 10)},
        {"holder scaled", [](Node*, Node* holder) { holder->setScale(2); }, Size(20, 20)},
        {"level scaled", [](Node* level, Node*) { level->setScale(1.5f, 0.5f); }, Size(15, 5)},
    };
    for (const ChangeCase& changeCase : cases) {
        SCOPED_TRACE(changeCase.name);
        Node* level = Node::create();
        level->setPosition(Vec2(100, 200));
        _scene->addChild(level);
        Node* holder = Node::create();
        level->addChild(holder);
        PhysicsBody* body = PhysicsBody::createBox(Size(10, 10));
        Node* node = addBodyNode(body, Vec2(5, 5), holder);
        // These steps let the parent's frame be taken and reused before the change. The single
        // step after the change then has to notice it at once.
        steps(5);
        changeCase.change(level, holder);
        steps(1);
        // The body keeps falling, so there is no fixed point to expect. The node's position taken
        // through its ancestors must instead land on the body.
        const Vec2 nodeInWorld = holder->convertToWorldSpace(node->getPosition());
        EXPECT_TRUE(nodeInWorld.fuzzyEquals(body->getPosition(), 1e-3f))
            << nodeInWorld.x << "," << nodeInWorld.y << " against " << body->getPosition().x << ","
            << body->getPosition().y;
        EXPECT_EQ(static_cast<PhysicsShapeBox*>(body->getShapes().front())->getSize(), changeCase.boxSize);
        // Takes the body out of the world, so the next case starts without a leftover box to
        // collide with.
        level->removeFromParent();
    }
}

TEST_F(PhysicsBodyTest, NonDynamicBodyMovedByAnActionCarriesARestingBox)
{
    PhysicsBody* lift = PhysicsBody::createBox(Size(200, 20));
    lift->setDynamic(false);
    Node* liftNode = addBodyNode(lift, Vec2(0, 0));
    PhysicsBody* rider = PhysicsBody::createBox(Size(20, 20), PhysicsMaterial(1, 0, 0.5f));
    Node* riderNode = addBodyNode(rider, Vec2(0, 20));
    steps(30);
    // The lift's top is at 10 and half the rider's height is 10, so it rests at 20. Stopping here
    // if it does not keeps a bad start from being mistaken for a carrying error.
    ASSERT_NEAR(riderNode->getPosition().y, 20.0f, 0.5f);

    liftNode->runAction(MoveBy::create(1.0f, Vec2(0, 100)));
    ActionManager* actions = Director::getInstance()->getActionManager();
    for (int frame = 0; frame < 90; ++frame) {
        // Actions run before the step, so each step already sees where the lift's node has gone.
        // The 90 frames have to outlast the one-second action, since the lift is expected at its
        // full height and at rest.
        actions->update(FIXED_STEP);
        _world->step(FIXED_STEP);
    }
    EXPECT_NEAR(lift->getPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(riderNode->getPosition().y, 120.0f, 1.0f);
    EXPECT_EQ(lift->getVelocity(), Vec2::ZERO);
}

TEST_F(PhysicsBodyTest, BodyJoinsAndLeavesWithItsNodesScene)
{
    PhysicsBody* body = PhysicsBody::createCircle(5);
    Node* level = Node::create();
    // The level leaves the scene and comes back, and this reference keeps it alive while it has no
    // parent. The release() at the end balances it.
    level->retain();
    Node* node = addBodyNode(body, Vec2(0, 0), level);
    EXPECT_EQ(body->getWorld(), nullptr) << "built before it is in a scene";
    _scene->addChild(level);
    EXPECT_EQ(body->getWorld(), _world);
    level->removeFromParent();
    EXPECT_EQ(body->getWorld(), nullptr);
    _scene->addChild(level);
    EXPECT_EQ(body->getWorld(), _world);

    // Disabling takes the body out of the world but leaves it attached to its node, so enabling it
    // can put it back.
    body->setEnabled(false);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(node->getPhysicsBody(), body);
    body->setEnabled(true);
    EXPECT_EQ(body->getWorld(), _world);

    PhysicsBody* replacement = PhysicsBody::createCircle(5);
    node->setPhysicsBody(replacement);
    EXPECT_EQ(body->getWorld(), nullptr);
    EXPECT_EQ(replacement->getWorld(), _world);

    Node* loose = Node::create();
    PhysicsBody* thumbnail = PhysicsBody::createCircle(5);
    loose->setPhysicsBody(thumbnail);
    Scene* plain = Scene::create();
    plain->addChild(loose);
    // The scene is entered by hand, as nothing else runs it here, and onExit() pairs with it.
    // Without this the missing world would only show that the scene was not running.
    plain->onEnter();
    EXPECT_EQ(thumbnail->getWorld(), nullptr) << "no world outside a physics scene";
    plain->onExit();
    level->release();
}

TEST_F(PhysicsBodyTest, MasksSetOnABodyApplyToItsCurrentShapes)
{
    PhysicsBody* body = PhysicsBody::createBox(Size(10, 10));
    body->setCategoryBitmask(0x4);
    body->setContactTestBitmask(0x3FB5);
    body->setCollisionBitmask(0x3EBF);
    // Added after the masks were set, so it keeps a shape's defaults: all category and collision
    // bits on and no contact test bits. Setting a mask on the body writes to the shapes it has,
    // not to future ones.
    PhysicsShape* later = body->addShape(PhysicsShapeCircle::create(3));
    const PhysicsShape* first = body->getShapes().front();
    EXPECT_EQ(first->getCategoryBitmask(), 0x4u);
    EXPECT_EQ(first->getContactTestBitmask(), 0x3FB5u);
    EXPECT_EQ(first->getCollisionBitmask(), 0x3EBFu);
    EXPECT_EQ(later->getCategoryBitmask(), 0xFFFFFFFFu);
    EXPECT_EQ(later->getContactTestBitmask(), 0u);
    EXPECT_EQ(later->getCollisionBitmask(), 0xFFFFFFFFu);
}

// A box body on a node under a placed holder under a placed level, not yet on stage.
struct BodyRig {
    Node* level;
    Node* holder;
    Node* node;
    PhysicsBody* body;
};

// Every call builds the same rig, so one change can be made to a rig already in the world and to
// another before it enters. The body is attached before the node has a parent, so its reference
// scale is 1 and any scale given to the ancestors later counts in full.
BodyRig bodyRig()
{
    BodyRig rig {Node::create(), Node::create(), Node::create(), PhysicsBody::createBox(Size(10, 10))};
    rig.body->setDynamic(false);
    rig.level->setPosition(Vec2(100, 50));
    rig.level->setRotation(15);
    rig.holder->setPosition(Vec2(30, -10));
    rig.holder->setContentSize(Size(20, 20));
    rig.holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    rig.node->setPosition(Vec2(7, 3));
    rig.node->setPhysicsBody(rig.body);
    rig.holder->addChild(rig.node);
    rig.level->addChild(rig.holder);
    return rig;
}

TEST_F(PhysicsBodyTest, ABodySyncedOnceFollowsEveryLaterChangeAsIfItEnteredAfterIt)
{
    using Change = void (*)(BodyRig&);
    const std::pair<const char*, Change> changes[] = {
        {"node moved", [](BodyRig& r) { r.node->setPosition(Vec2(-4, 9)); }},
        {"holder turned", [](BodyRig& r) { r.holder->setRotation(40); }},
        {"level scaled", [](BodyRig& r) { r.level->setScale(1.5f, 0.5f); }},
        {"holder resized about its anchor", [](BodyRig& r) { r.holder->setContentSize(Size(60, 8)); }},
        {"holder's anchor moved", [](BodyRig& r) { r.holder->setAnchorPoint(Vec2(1, 0)); }},
        {"body offset", [](BodyRig& r) { r.body->setPositionOffset(Vec2(5, 5)); }},
        {"body turned", [](BodyRig& r) { r.body->setRotationOffset(0.25f); }},
        {"velocity given", [](BodyRig& r) { r.body->setVelocity(Vec2(30, 0)); }},
        {"made dynamic and moved",
         [](BodyRig& r) {
             // The world is only updated in this test, never stepped, so even the dynamic body
             // does not fall and both runs can end on the same pose.
             r.body->setDynamic(true);
             r.node->setPosition(Vec2(1, 1));
         }},
        {"node moved to another holder",
         [](BodyRig& r) {
             Node* other = Node::create();
             other->setPosition(Vec2(-50, 20));
             r.level->addChild(other);
             // Leaving the holder drops the parent's reference, so the node is retained until the
             // other holder has taken it.
             r.node->retain();
             r.node->removeFromParentAndCleanup(false);
             other->addChild(r.node);
             r.node->release();
         }},
    };
    // The pose and size a body ends with, taken before anything else moves.
    const auto outcome = [](const PhysicsBody* body) {
        const Size size = static_cast<PhysicsShapeBox*>(body->getShapes().front())->getSize();
        return std::vector<float> {body->getPosition().x,
                                   body->getPosition().y,
                                   body->getAngle(),
                                   body->getVelocity().x,
                                   size.width,
                                   size.height};
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        BodyRig synced = bodyRig();
        _scene->addChild(synced.level);
        // This first update is what the two runs differ in: anything the body or world keeps from
        // it must be refreshed by the change that follows.
        _world->updateBodies();
        change(synced);
        _world->updateBodies();
        // The result is copied out as plain floats, so the rig can leave before the fresh one
        // enters and the two boxes never share the world.
        const std::vector<float> followed = outcome(synced.body);
        synced.level->removeFromParent();

        BodyRig fresh = bodyRig();
        change(fresh);
        _scene->addChild(fresh.level);
        _world->updateBodies();
        // Exact equality is asked for, so a body that follows a change must reach its pose by the
        // same arithmetic as one that enters afresh, not by adding corrections to the old pose.
        EXPECT_EQ(followed, outcome(fresh.body));
        fresh.level->removeFromParent();
    }
}

} // namespace
} // namespace platform
