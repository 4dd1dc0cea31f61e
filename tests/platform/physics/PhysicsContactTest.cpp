/*
 * Drops a ball onto a fixed slab and checks which touches are solid, which are reported, and when
 * changes made by listeners take hold. place() builds the pair, a listener counts begin and
 * separate events, and steps() advances the world; the ball's height then tells whether it was
 * held up. Tests that loop reuse one world, so each iteration takes its nodes and listeners away
 * before the next. Later tests remove, disable or alter bodies while a contact is open, from
 * outside and from inside callbacks.
 */
#include "tests/platform/physics/PhysicsSceneFixture.h"

#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"

#include <cstdint>
#include <string>

namespace platform {
namespace {

// The filter settings of one body. Leaving group out of a braced list gives 0, and in these cases
// the masks alone then decide.
struct Masks {
    std::uint32_t category;
    std::uint32_t contactTest;
    std::uint32_t collision;
    int group = 0;
};

void applyMasks(PhysicsBody* body, const Masks& masks)
{
    body->setCategoryBitmask(masks.category);
    body->setContactTestBitmask(masks.contactTest);
    body->setCollisionBitmask(masks.collision);
    body->setGroup(masks.group);
}

// A ball dropped onto a wide non-dynamic slab just below it.
class BallOnSlabTest : public PhysicsSceneFixture {
protected:
    // The slab's top is at y = 10 and the ball's lowest point at 25 - 10 = 15, so the ball falls 5
    // units, about ten steps, before touching. Each call overwrites the members, so the old nodes
    // must be removed first.
    void place(const Masks& ballMasks, const Masks& slabMasks)
    {
        _slab = PhysicsBody::createBox(Size(200, 20));
        _slab->setDynamic(false);
        applyMasks(_slab, slabMasks);
        _slabNode = addBodyNode(_slab, Vec2(0, 0));
        _ball = PhysicsBody::createCircle(10, PhysicsMaterial(0.1f, 0, 0.5f));
        applyMasks(_ball, ballMasks);
        _ballNode = addBodyNode(_ball, Vec2(0, 25));
    }
    // A held ball settles near y = 20, slab top plus radius. One that passes through is about 246
    // units below its start after 60 steps, so 15 separates the two clearly.
    bool restsOnSlab() const { return _ball->getPosition().y > 15.0f; }

    PhysicsBody* _slab = nullptr;
    PhysicsBody* _ball = nullptr;
    Node* _slabNode = nullptr;
    Node* _ballNode = nullptr;
};

struct MaskCase {
    std::string name;
    Masks ball;
    Masks slab;
    bool collides;
    bool reported;
};

// Each category is one bit, so masks can be combined: ALL & ~LASER is 0xFFFFFFFD and matches BALL
// and OBSTACLE but not LASER.
constexpr std::uint32_t BALL = 1u << 0;
constexpr std::uint32_t LASER = 1u << 1;
constexpr std::uint32_t OBSTACLE = 1u << 3;
constexpr std::uint32_t ALL = 0xFFFFFFFFu;

TEST_F(BallOnSlabTest, CollisionAndReportFollowTheirOwnMasksBothWays)
{
    // Each side's mask must contain the other's category, for collision and for reporting alike.
    // In the one-way collision case the ball accepts OBSTACLE, but the slab's collision mask is 0,
    // so the ball passes. An equal nonzero group decides first: 3 collides in spite of zero masks,
    // -3 never does, and -3 against -4 falls back to the masks.
    const MaskCase cases[] = {
        {"ball and laser: reported, passes", {BALL, LASER, ALL & ~LASER}, {LASER, BALL, 0}, false, true},
        {"no-draw area: nothing", {BALL, LASER, ALL & ~LASER}, {0, 0, 0}, false, false},
        {"obstacle: collides silently", {BALL, LASER, ALL}, {OBSTACLE, 0, BALL}, true, false},
        {"collision one way only", {BALL, 0, OBSTACLE}, {OBSTACLE, 0, 0}, false, false},
        {"report one way only", {BALL, OBSTACLE, ALL}, {OBSTACLE, 0, ALL}, true, false},
        {"defaults collide silently", {ALL, 0, ALL}, {ALL, 0, ALL}, true, false},
        {"positive group overrides masks", {BALL, 0, 0, 3}, {OBSTACLE, 0, 0, 3}, true, false},
        {"negative group never collides", {ALL, 0, ALL, -3}, {ALL, 0, ALL, -3}, false, false},
        {"different groups use masks", {ALL, 0, ALL, -3}, {ALL, 0, ALL, -4}, true, false},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        int begins = 0;
        int separates = 0;
        EventListenerPhysicsContact* listener = listen(
            [&](PhysicsContact&) {
                ++begins;
                return true;
            },
            [&](PhysicsContact&) { ++separates; });
        place(c.ball, c.slab);
        steps(60);
        EXPECT_EQ(restsOnSlab(), c.collides);
        EXPECT_EQ(begins > 0, c.reported);
        // A held ball is still touching here, so only a pair that passes through has had its
        // separate by now. Unreported pairs satisfy this with 0 on both sides.
        if (!c.collides) {
            EXPECT_EQ(separates, begins) << "a ball falling through leaves every reported contact";
        }
        _ballNode->removeFromParent();
        _slabNode->removeFromParent();
        // The lambdas hold references to this iteration's counters, so the listener has to go
        // before they leave scope.
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    }
}

TEST_F(BallOnSlabTest, NonDynamicPairsNeitherTouchNorReport)
{
    int begins = 0;
    listen([&](PhysicsContact&) {
        ++begins;
        return true;
    });
    place({BALL, LASER, ALL}, {LASER, BALL, ALL});
    _ball->setDynamic(false);
    steps(600);
    EXPECT_EQ(begins, 0);
    EXPECT_EQ(_ball->getPosition(), Vec2(0, 25)) << "a non-dynamic ball stays where it was placed";
}

TEST_F(BallOnSlabTest, AnyRefusingListenerLetsThePairPassThrough)
{
    struct VetoCase {
        bool first;
        bool second;
    };
    for (VetoCase c : {VetoCase {true, true}, VetoCase {true, false}, VetoCase {false, true}}) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second));
        int firstCalls = 0;
        int secondCalls = 0;
        EventListenerPhysicsContact* first = listen([&](PhysicsContact&) {
            ++firstCalls;
            return c.first;
        });
        EventListenerPhysicsContact* second = listen([&](PhysicsContact&) {
            ++secondCalls;
            return c.second;
        });
        place({BALL, LASER, ALL}, {LASER, BALL, ALL});
        steps(60);
        EXPECT_EQ(restsOnSlab(), c.first && c.second);
        // Both listeners are asked even when one refuses, and begin comes once for a touch, not at
        // each step.
        EXPECT_EQ(firstCalls, 1);
        EXPECT_EQ(secondCalls, 1);
        _ballNode->removeFromParent();
        _slabNode->removeFromParent();
        Director::getInstance()->getEventDispatcher()->removeEventListener(first);
        Director::getInstance()->getEventDispatcher()->removeEventListener(second);
    }
}

TEST_F(BallOnSlabTest, ContactPointsAreOnShapeAAndTheNormalPointsToB)
{
    bool seen = false;
    listen([&](PhysicsContact& contact) {
        seen = true;
        const PhysicsContact::ContactData* data = contact.getContactData();
        EXPECT_GE(data->count, 1);
        bool ballIsA = contact.getShapeA()->getBody() == _ball;
        // The ball's lowest point is near y = 10, the slab's top at y = 10.
        EXPECT_NEAR(data->points[0].x, 0.0f, 0.5f);
        EXPECT_NEAR(data->points[0].y, 10.0f, 1.0f);
        // The slab lies under the ball, so the way from A to B is down when the ball is A and up
        // when it is B. Which shape comes first is not assumed.
        EXPECT_NEAR(data->normal.y, ballIsA ? -1.0f : 1.0f, 1e-3f);
        return true;
    });
    place({BALL, LASER, ALL}, {LASER, BALL, ALL});
    steps(60);
    EXPECT_TRUE(seen);
}

TEST_F(BallOnSlabTest, SeparateIsReportedWhenABodyLeavesTheWorld)
{
    struct LeaveCase {
        std::string name;
        std::function<void()> leave;
    };
    // The lambdas capture this, not the pointers, so they act on the pair that place() makes in
    // the current iteration, although the array is built while the members are still null.
    const LeaveCase cases[] = {
        {"removeFromWorld", [this] { _ball->removeFromWorld(); }},
        {"disabled", [this] { _ball->setEnabled(false); }},
        {"node removed", [this] { _ballNode->removeFromParent(); }},
        {"body replaced", [this] { _ballNode->setPhysicsBody(nullptr); }},
        {"slab shape removed", [this] { _slab->removeAllShapes(); }},
        {"slab node removed", [this] { _slabNode->removeFromParent(); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        int begins = 0;
        int separates = 0;
        EventListenerPhysicsContact* listener = listen(
            [&](PhysicsContact&) {
                ++begins;
                return true;
            },
            [&](PhysicsContact& contact) {
                ++separates;
                EXPECT_NE(contact.getShapeA(), nullptr);
                EXPECT_NE(contact.getShapeB(), nullptr);
            });
        place({BALL, LASER, ALL}, {LASER, BALL, ALL});
        steps(30);
        ASSERT_EQ(begins, 1);
        ASSERT_EQ(separates, 0);
        // The separate arrives during leave() itself, with no step in between; the five further
        // steps must not report it a second time.
        c.leave();
        EXPECT_EQ(separates, 1);
        steps(5);
        EXPECT_EQ(separates, 1);
        _ballNode->removeFromParent();
        _slabNode->removeFromParent();
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    }
}

TEST_F(BallOnSlabTest, UnreportedPairsGetNoSeparate)
{
    int separates = 0;
    listen([](PhysicsContact&) { return true; }, [&](PhysicsContact&) { ++separates; });
    place({BALL, 0, ALL}, {OBSTACLE, 0, ALL});
    steps(30);
    // The pair does touch, as the collision masks match, but its begin was never reported, so
    // leaving has nothing to answer.
    _ball->removeFromWorld();
    EXPECT_EQ(separates, 0);
}

TEST_F(BallOnSlabTest, ChangesMadeInsideCallbacksApplyAfterTheStep)
{
    place({BALL, LASER, ALL}, {LASER, BALL, ALL});
    PhysicsBody* rider = PhysicsBody::createBox(Size(10, 10));
    rider->setDynamic(false);
    addBodyNode(rider, Vec2(300, 300));
    PhysicsShape* extraShape = _slab->addShape(PhysicsShapeBox::create(Size(10, 10), PhysicsMaterial(), Vec2(500, 0)));

    // Declared before listen() because the callback captures it by reference and uses it to remove
    // itself.
    EventListenerPhysicsContact* listener = nullptr;
    int begins = 0;
    int separates = 0;
    listener = listen(
        [&](PhysicsContact&) {
            ++begins;
            _ballNode->removeFromParent();
            rider->setDynamic(true);
            _slab->removeShape(extraShape);
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
            // Inside the step nothing has happened yet.
            EXPECT_EQ(_ball->getWorld(), _world);
            EXPECT_EQ(_slab->getShapes().size(), 2u);
            return true;
        },
        [&](PhysicsContact&) { ++separates; });
    steps(60);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(_ball->getWorld(), nullptr);
    EXPECT_TRUE(rider->isDynamic());
    // The rider starts at y = 300 and has about 50 steps left after the touch, a fall of roughly
    // 170 units.
    EXPECT_LT(rider->getPosition().y, 250.0f) << "the rider became dynamic and fell";
    EXPECT_EQ(_slab->getShapes().size(), 1u);
    EXPECT_EQ(separates, 0) << "the listener was gone before the ball's removal reported";
}

TEST_F(BallOnSlabTest, ChangesMadeInsideASeparateFiredByARemovalApplyAfterIt)
{
    place({BALL, LASER, ALL}, {LASER, BALL, ALL});
    PhysicsBody* other = PhysicsBody::createCircle(5);
    Node* otherNode = addBodyNode(other, Vec2(400, 0));
    // Disabling the ball below fires the separate outside any step. The other body is still in the
    // world inside the callback, and its removal has been carried out by the time setEnabled()
    // returns.
    listen([](PhysicsContact&) { return true; },
           [&](PhysicsContact&) {
               otherNode->removeFromParent();
               EXPECT_EQ(other->getWorld(), _world);
           });
    steps(30);
    _ball->setEnabled(false);
    EXPECT_EQ(other->getWorld(), nullptr);
    EXPECT_FALSE(_ball->isEnabled());
    _ball->setEnabled(true);
    EXPECT_EQ(_ball->getWorld(), _world) << "enabling again puts the body back";
}

} // namespace
} // namespace platform
