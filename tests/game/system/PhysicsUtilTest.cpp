/*
 * Checks how lists of contact categories become bit masks, and what those masks then mean for
 * pairs of bodies. The masks go from a PhysicsBitmask onto a box body and are read back from its
 * shape, where the engine's own rules decide on collision and report. Further tests cover sorting
 * the two bodies of a contact by category, and which object types are dynamic.
 */
#include "game/system/PhysicsUtil.h"
#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/ObjectType.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShape.h"

#include <gtest/gtest.h>

using platform::PhysicsBody;
using platform::PhysicsShape;

namespace {

// A one-shape body carrying the masks of a kind.
PhysicsBody* bodyOf(const PhysicsBitmask& bitmask)
{
    PhysicsBody* body = PhysicsBody::createBox({10.0f, 10.0f});
    bitmask.setToPhysicsBody(body);
    return body;
}

const PhysicsShape& shapeOf(const PhysicsBody* body)
{
    // The body must have at least one shape, as those from bodyOf() do.
    return *body->getShapes().at(0);
}

class PhysicsUtilTest : public ::testing::Test {
protected:
    // The bodies are autoreleased, so they last for the whole test and go here.
    void TearDown() override { platform::AutoreleasePool::getInstance().drain(); }
};

} // namespace

TEST_F(PhysicsUtilTest, MasksFollowTheLists)
{
    // 0x3FB5 has bits 0, 2, 4, 5 and 7 to 13 set. Bit 8 is the laser, which is how a ball's
    // contact with one gets reported.
    EXPECT_EQ(PhysicsUtil::enumToBitmask(PhysicsBitmaskConstants::Ball.contactTest), 0x3FB5);
    // An empty list gives 0, a mask that matches no category.
    EXPECT_EQ(PhysicsUtil::enumToBitmask(PhysicsBitmaskConstants::CantTouchArea.contactTest), 0);
    EXPECT_EQ(PhysicsUtil::enumToBitmask(PhysicsBitmaskConstants::CantTouchArea.collision), 0);
    EXPECT_TRUE(PhysicsUtil::bitmaskHasEnum(0x100, ContactCategories::Laser));
    EXPECT_FALSE(PhysicsUtil::bitmaskHasEnum(0x100, ContactCategories::Spare));

    PhysicsBody* lift = bodyOf(PhysicsBitmaskConstants::Lift);
    // A category is a single bit, bit 7 for the lift. The 0xB below stands for bits 0, 1 and 3.
    EXPECT_EQ(lift->getCategoryBitmask(), 1u << 7);
    EXPECT_EQ(lift->getContactTestBitmask(), 0xBu);
    EXPECT_EQ(shapeOf(lift).getCollisionBitmask(), 0xBu);
}

// Whether two kinds collide and whether their contact is reported, by the engine's rules.
TEST_F(PhysicsUtilTest, KindsCollideAndReportAsTheTableSays)
{
    struct Case {
        const char* name;
        const PhysicsBitmask& a;
        const PhysicsBitmask& b;
        bool collide;
        bool report;
    };
    namespace K = PhysicsBitmaskConstants;
    // Collision and report are independent of each other. A ball goes through a laser and is
    // reported, it bounces off a box without a report, and two balls do both.
    const Case cases[] = {
        {"ball-laser", K::Ball, K::Laser, false, true},
        {"ball-box", K::Ball, K::Obstacle, true, false},
        {"ball-ball", K::Ball, K::Ball, true, true},
        {"ball-line", K::Ball, K::Line, true, false},
        {"ball-no-draw-area", K::Ball, K::CantTouchArea, false, false},
        {"line-no-draw-area", K::Line, K::CantTouchArea, false, false},
        {"line-fade-out", K::Line, K::FadeOutObject, true, true},
        {"ball-switch", K::Ball, K::Switch, true, true},
        {"line-switch", K::Line, K::Switch, true, false},
        {"box-belt", K::Obstacle, K::BeltConveyer, true, true},
        {"ball-snow", K::Ball, K::ChristmasSnow, true, true},
        {"box-snow", K::Obstacle, K::ChristmasSnowBig, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsBody* a = bodyOf(c.a);
        PhysicsBody* b = bodyOf(c.b);
        // Asked shape by shape, so no world has to be stepped and nothing depends on positions.
        EXPECT_EQ(PhysicsShape::shouldCollide(shapeOf(a), shapeOf(b)), c.collide);
        EXPECT_EQ(PhysicsShape::shouldReport(shapeOf(a), shapeOf(b)), c.report);
    }
}

TEST_F(PhysicsUtilTest, CheckBodiesCategoryOrdersTheBodies)
{
    PhysicsBody* ball = bodyOf(PhysicsBitmaskConstants::Ball);
    PhysicsBody* otherBall = bodyOf(PhysicsBitmaskConstants::Ball);
    PhysicsBody* laser = bodyOf(PhysicsBitmaskConstants::Laser);
    PhysicsBody* box = bodyOf(PhysicsBitmaskConstants::Obstacle);
    PhysicsBody* first = nullptr;
    PhysicsBody* second = nullptr;

    // The bodies go in as laser, ball and come out in the order of the categories asked for, so
    // the caller need not care which one the engine named first.
    EXPECT_TRUE(PhysicsUtil::checkBodiesCategory(laser, ball, ContactCategories::Ball, ContactCategories::Laser, &first,
                                                 &second));
    EXPECT_EQ(first, ball);
    EXPECT_EQ(second, laser);

    // With the same category twice both orders would fit, and the bodies keep the order in which
    // they were passed.
    EXPECT_TRUE(PhysicsUtil::checkBodiesCategory(otherBall, ball, ContactCategories::Ball, ContactCategories::Ball,
                                                 &first, &second));
    EXPECT_EQ(first, otherBall);
    EXPECT_EQ(second, ball);

    // Cleared so that the checks below can tell that a failed match writes to neither output.
    first = second = nullptr;
    EXPECT_FALSE(PhysicsUtil::checkBodiesCategory(box, ball, ContactCategories::Ball, ContactCategories::Laser, &first,
                                                  &second));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    // The form with one category accepts null for outputs the caller does not need.
    EXPECT_TRUE(PhysicsUtil::checkBodiesCategory(box, laser, ContactCategories::Laser, nullptr, nullptr));

    // The matching body comes first, although it was passed second, and the other one follows
    // whatever its category is.
    EXPECT_TRUE(PhysicsUtil::checkBodiesCategory(box, laser, ContactCategories::Laser, &first, &second));
    EXPECT_EQ(first, laser);
    EXPECT_EQ(second, box);
    EXPECT_FALSE(PhysicsUtil::checkBodiesCategory(box, ball, ContactCategories::Laser, &first, &second));
}

TEST_F(PhysicsUtilTest, OnlyTheFallingKindsAreDynamic)
{
    // The range runs from -1 past the highest dynamic type, 101, so that values between and beyond
    // the dynamic ones are checked to be fixed as well.
    for (int type = -1; type <= 110; ++type) {
        const bool expected = type == 8 || type == 9 || type == 10 || type == 18 || type == 101;
        EXPECT_EQ(object::isDynamicType(static_cast<object::Type>(type)), expected) << type;
    }
}
