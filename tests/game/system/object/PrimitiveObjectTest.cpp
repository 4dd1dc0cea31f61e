/*
 * Exercises the basic stage shapes, the stage walls, the sprite that is scaled in points and the
 * factories that build them. Most tests create an object, then read its geometry, body and
 * bitmasks directly; a scene and a frame are needed just where the body must follow its node.
 * Saving is checked by comparing the JSON text of an object, and loading by parsing such text and
 * creating an object from it. The helpers hold no state, so the tests don't depend on one another.
 */
#include "tests/game/system/GimmickFixture.h"

#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/Circle.h"
#include "game/system/object/GameObjectFactory.h"
#include "game/system/object/PrimitiveFactory.h"
#include "game/system/object/Triangle.h"
#include "game/system/object/UnitSprite.h"
#include "game/system/object/Wall.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"

#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

using platform::PhysicsBody;
using platform::PhysicsShape;
using platform::Size;
using platform::Vec2;

namespace {

class PrimitiveObjectTest : public GimmickFixture {
protected:
    // Lets the object write itself through the stage's JSON writer. The text is copied into the
    // returned string, because the buffer that owns it ends with this call.
    static std::string entryOf(IObjectInfo* object)
    {
        rapidjson::StringBuffer buffer;
        StageJson::Writer writer(buffer);
        object->toJson(writer);
        return buffer.GetString();
    }

    // Parse errors aren't reported here; a malformed literal would surface in the create call that
    // receives the document.
    static rapidjson::Document parse(const char* text)
    {
        rapidjson::Document document;
        document.Parse(text);
        return document;
    }

    // Compares two point lists without regard to their order. Both are taken by value because they
    // are sorted here. A size mismatch ends this helper before the loop can index past the shorter
    // list, but the calling test goes on.
    static void expectPoints(std::vector<Vec2> actual, std::vector<Vec2> expected)
    {
        // Sorting uses coordinates rounded to thousandths, so float noise can't change the order:
        // -30.00001 and -30 both become -30000, and y then decides between the two points.
        auto key = [](const Vec2& p) { return std::make_pair(std::lround(p.x * 1000.0f), std::lround(p.y * 1000.0f)); };
        auto order = [&key](const Vec2& a, const Vec2& b) { return key(a) < key(b); };
        std::sort(actual.begin(), actual.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f);
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f);
        }
    }

    // Counting by type lets a test state how a body is composed without fixing the position of its
    // shapes in the list.
    static int shapesOfType(const PhysicsBody* body, PhysicsShape::Type type)
    {
        return static_cast<int>(std::count_if(body->getShapes().begin(), body->getShapes().end(),
                                              [type](const PhysicsShape* shape) { return shape->getType() == type; }));
    }
};

TEST_F(PrimitiveObjectTest, BoxesAreCentredGreyShapesWithStaticObstacleBodies)
{
    struct Case {
        bool dynamic;
        object::Type type;
        platform::Color4F color;
    };
    // The flag changes the reported type, yet both kinds are expected to have a static body.
    for (const Case& c : {Case {false, object::BOX, PrimitiveObject::FIXED_COLOR},
                          Case {true, object::DYNAMIC_BOX, PrimitiveObject::MOVABLE_COLOR}}) {
        Box* box = Box::create({100.0f, 40.0f}, c.dynamic);
        box->setPosition(300.0f, 200.0f);
        scene->addChild(box);
        EXPECT_EQ(box->getType(), c.type);
        EXPECT_EQ(box->getLocalZOrder(), 4);
        // Half of the 100 x 40 size: the shape sits in the middle of the box's content area.
        EXPECT_EQ(box->getShapeNode()->getPosition(), Vec2(50.0f, 20.0f));
        PhysicsBody* body = box->getPhysicsBody();
        ASSERT_NE(body, nullptr);
        // The box hands out the body of its shape node; it doesn't have a second one.
        EXPECT_EQ(body, box->getShapeNode()->getPhysicsBody());
        EXPECT_FALSE(body->isDynamic());
        EXPECT_EQ(body->getCategoryBitmask(), 2u);
        const auto* shape = dynamic_cast<const platform::PhysicsShapeBox*>(body->getShapes().at(0));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getSize().width, 100.0f);
        EXPECT_EQ(shape->getSize().height, 40.0f);
        // One frame has to run before the body's position is compared with the node's. The result,
        // 300 and 200, shows that the box's position names its centre.
        frames(1);
        EXPECT_NEAR(body->getPosition().x, 300.0f, 1e-3f);
        EXPECT_NEAR(body->getPosition().y, 200.0f, 1e-3f);
    }
}

TEST_F(PrimitiveObjectTest, SettingABodyOnABoxRebuildsItsOwn)
{
    Box* box = Box::create({30.0f, 10.0f}, false);
    // A box doesn't adopt a foreign body. The one passed in loses its shapes and the box builds a
    // new body with a single box shape. Null is different: it leaves the box without a body.
    PhysicsBody* given = PhysicsBody::createCircle(5.0f);
    box->setPhysicsBody(given);
    EXPECT_TRUE(given->getShapes().empty());
    ASSERT_NE(box->getPhysicsBody(), nullptr);
    EXPECT_NE(box->getPhysicsBody(), given);
    EXPECT_EQ(shapesOfType(box->getPhysicsBody(), PhysicsShape::Type::BOX), 1);
    box->setPhysicsBody(nullptr);
    EXPECT_EQ(box->getPhysicsBody(), nullptr);
}

TEST_F(PrimitiveObjectTest, TrianglesAndCirclesKeepTheirGeometry)
{
    Triangle* triangle = Triangle::create({60.0f, 30.0f}, true);
    EXPECT_EQ(triangle->getType(), object::DYNAMIC_TRIANGLE);
    const auto* polygon =
        dynamic_cast<const platform::PhysicsShapePolygon*>(triangle->getPhysicsBody()->getShapes().at(0));
    ASSERT_NE(polygon, nullptr);
    // The points are relative to the centre: half of 60 gives x = -30 and 30, half of 30 gives y =
    // -15 and 15, and the tip is in the middle of the top edge.
    expectPoints(polygon->getPoints(), {{-30.0f, -15.0f}, {0.0f, 15.0f}, {30.0f, -15.0f}});

    Circle* circle = Circle::create(20.0f, false);
    EXPECT_EQ(circle->getType(), object::CIRCLE);
    EXPECT_EQ(circle->getContentSize().width, 40.0f);
    // A circle must stay round, so unequal factors end as one factor on both axes, here 3.
    circle->setScale(2.0f, 3.0f);
    EXPECT_EQ(circle->getScaleX(), 3.0f);
    EXPECT_EQ(circle->getScaleY(), 3.0f);
    // The type follows from how the circle was created; setting another one has no effect.
    circle->setType(object::BOX);
    EXPECT_EQ(circle->getType(), object::CIRCLE);
}

TEST_F(PrimitiveObjectTest, EntriesRoundSizesUpAndFoldTheScale)
{
    // Sizes are rounded up to one decimal, so 100.04 becomes 100.1, while positions are rounded to
    // the nearest hundredth, so 1234.5678 becomes 1234.57.
    Box* box = Box::create({100.04f, 20.0f}, false);
    box->setPosition(1234.5678f, 10.0f);
    EXPECT_EQ(entryOf(box), R"({"type":0,"position":[1234.57,10],"size":[100.1,20],"rotation":0})");

    // The entry has no scale field. Width 50 at scale 2 is written as size 100, so the box read
    // back is 100 wide at scale 1 and looks the same.
    Box* scaled = Box::create({50.0f, 20.0f}, true);
    scaled->setScaleX(2.0f);
    scaled->setRotation(-12.5f);
    const std::string text = entryOf(scaled);
    EXPECT_EQ(text, R"({"type":8,"position":[0,0],"size":[100,20],"rotation":-12.5})");
    Box* read = Box::create(parse(text.c_str()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getType(), object::DYNAMIC_BOX);
    EXPECT_EQ(read->getContentSize().width, 100.0f);
    EXPECT_EQ(read->getScaleX(), 1.0f);
    EXPECT_EQ(read->getRotation(), -12.5f);

    // A radius follows the same rule as a size: 20.01 goes up to 20.1.
    Circle* circle = Circle::create(20.01f, true);
    circle->setPosition(5.0f, 6.0f);
    EXPECT_EQ(entryOf(circle), R"({"type":9,"position":[5,6],"radius":20.1,"rotation":0})");
    Triangle* triangle = Triangle::create({10.0f, 10.0f}, false);
    triangle->setScale(1.5f);
    EXPECT_EQ(entryOf(triangle), R"({"type":3,"position":[0,0],"size":[15,15],"rotation":0})");
}

TEST_F(PrimitiveObjectTest, WallsLieAlongTheStageEdges)
{
    struct Case {
        Wall::Type type;
        Vec2 centre;
        Size size;
    };
    // The centres follow from a stage of 1136 x 640. The floor is 60 thick, so its centre is at y
    // = 30; the other walls are 30 thick, which puts the right one at x = 1136 - 15 = 1121 and the
    // top one at y = 640 - 15 = 625.
    const Case cases[] = {{Wall::BOTTOM, {568.0f, 30.0f}, {1136.0f, 60.0f}},
                          {Wall::RIGHT, {1121.0f, 320.0f}, {30.0f, 640.0f}},
                          {Wall::LEFT, {15.0f, 320.0f}, {30.0f, 640.0f}},
                          {Wall::TOP, {568.0f, 625.0f}, {1136.0f, 30.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Wall* wall = Wall::create(c.type);
        ASSERT_NE(wall, nullptr);
        EXPECT_EQ(wall->getLocalZOrder(), 6);
        // The wall node itself stays at the origin; its single child carries the position and the
        // size.
        EXPECT_EQ(wall->getPosition(), Vec2::ZERO);
        ASSERT_EQ(wall->getChildrenCount(), 1u);
        const platform::Node* box = wall->getChildren().at(0);
        EXPECT_EQ(box->getPosition(), c.centre);
        EXPECT_EQ(box->getContentSize().width, c.size.width);
        EXPECT_EQ(box->getContentSize().height, c.size.height);
        // Position and size are left out of the entry because the wall type determines them.
        EXPECT_EQ(entryOf(wall), "{\"type\":14,\"typeValue\":" + std::to_string(c.type) + "}");
    }
    // NONE and an unknown number such as 7 give no wall, whereas an entry without typeValue falls
    // back to the bottom wall.
    EXPECT_EQ(Wall::create(Wall::NONE), nullptr);
    EXPECT_EQ(Wall::create(parse(R"({"type":14,"typeValue":7})")), nullptr);
    EXPECT_EQ(Wall::create(parse(R"({"type":14})"))->getWallType(), Wall::BOTTOM);
}

TEST_F(PrimitiveObjectTest, FactoryWallsComeInFlagOrder)
{
    // A single flag returns the wall's box itself, already placed, not a node around it.
    Box* bottom = GameObjectFactory::createWall(GameObjectFactory::BOTTOM);
    EXPECT_EQ(bottom->getPosition(), Vec2(568.0f, 30.0f));
    EXPECT_EQ(bottom->getContentSize().height, 60.0f);
    EXPECT_EQ(bottom->getPhysicsBody()->getMass(), 1000.0f);
    EXPECT_EQ(GameObjectFactory::createWall(GameObjectFactory::TOP)->getPosition(), Vec2(568.0f, 625.0f));

    // Combined flags give a parent node with one child per flag. The children follow the factory's
    // own order, not the order in the expression: right comes before left. No flags give an empty
    // node, not null.
    platform::Node* pair = GameObjectFactory::createWall(GameObjectFactory::LEFT_WALL | GameObjectFactory::RIGHT_WALL);
    ASSERT_EQ(pair->getChildrenCount(), 2u);
    EXPECT_EQ(pair->getChildren().at(0)->getPosition(), Vec2(1121.0f, 320.0f));
    EXPECT_EQ(pair->getChildren().at(1)->getPosition(), Vec2(15.0f, 320.0f));
    EXPECT_EQ(GameObjectFactory::createWall(0)->getChildrenCount(), 0u);
    EXPECT_EQ(GameObjectFactory::createAllWall()->getChildrenCount(), 4u);
    CantTouchArea* area = GameObjectFactory::createCantTouchArea({100.0f, 50.0f}, {300.0f, 200.0f});
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getType(), object::CANT_TOUCH_AREA);
}

TEST_F(PrimitiveObjectTest, UnitSpriteScalesInPoints)
{
    UnitSprite* sprite = UnitSprite::create("object_unit_circle.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
    // One unit of scale is one point, whatever the size of the image: scale 40 makes the bounding
    // box 40 wide.
    sprite->setScale(40.0f);
    EXPECT_FLOAT_EQ(sprite->getScale(), 40.0f);
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 40.0f);
    // The axes are independent here, so the width keeps its 40 points.
    sprite->setScaleY(20.0f);
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.height, 20.0f);
    EXPECT_FLOAT_EQ(sprite->getBoundingBox().size.width, 40.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 20.0f);

    UnitSprite* circle = PrimitiveFactory::createCircle(PrimitiveObject::FIXED_COLOR);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getColor(), platform::Color3B(149, 149, 149));
    EXPECT_EQ(circle->getPhysicsBody()->getCategoryBitmask(), 2u);
    // Unlike the body of a Box object, the body of this factory circle is dynamic.
    EXPECT_TRUE(circle->getPhysicsBody()->isDynamic());
}

TEST_F(PrimitiveObjectTest, FactoryShapes)
{
    platform::Sprite* box = PrimitiveFactory::createBox({100.0f, 40.0f});
    // The sprite's content is one point wider than the requested 100.
    EXPECT_EQ(box->getContentSize().width, 101.0f);
    EXPECT_FALSE(box->getPhysicsBody()->isDynamic());
    EXPECT_EQ(box->getLocalZOrder(), 4);

    // Whether the circle counts as movable follows from the colour passed in; there is no separate
    // flag.
    EXPECT_TRUE(PrimitiveFactory::createCircle(10.0f, PrimitiveObject::MOVABLE_COLOR)->isMovable());
    EXPECT_FALSE(PrimitiveFactory::createCircle(10.0f, PrimitiveObject::FIXED_COLOR)->isMovable());

    const auto corners = PrimitiveFactory::createRotateLineVertices({0.0f, 0.0f}, {0.0f, 10.0f}, 4.0f);
    // The corners lie around the midpoint (0, 5) of the segment: 4 / 2 = 2 to either side and 10 /
    // 2 = 5 along it.
    expectPoints({corners.begin(), corners.end()}, {{2.0f, -5.0f}, {-2.0f, -5.0f}, {-2.0f, 5.0f}, {2.0f, 5.0f}});

    platform::DrawNode* polygon =
        PrimitiveFactory::createPolygon({{0.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, 10.0f}}, PrimitiveObject::FIXED_COLOR, {});
    EXPECT_EQ(shapesOfType(polygon->getPhysicsBody(), PhysicsShape::Type::POLYGON), 1);
    EXPECT_TRUE(polygon->getPhysicsBody()->isDynamic());
}

TEST_F(PrimitiveObjectTest, BoldLinesGetATipPerPointAndABarPerSegment)
{
    // The node is placed at the middle of the line, so shape offsets are relative to (50, 0): the
    // ends at x = 0 and x = 100 become -50 and 50. The tips come first in the shape list and the
    // bar last. Two of the three shapes are boxes, the square tips; the bar is not one.
    platform::DrawNode* square = PrimitiveFactory::createBoldLine(
        {{0.0f, 0.0f}, {100.0f, 0.0f}}, PrimitiveFactory::SQUARE, 10.0f, PrimitiveObject::FIXED_COLOR, {});
    EXPECT_EQ(square->getPosition(), Vec2(50.0f, 0.0f));
    EXPECT_EQ(square->getContentSize().width, 100.0f);
    PhysicsBody* body = square->getPhysicsBody();
    EXPECT_EQ(body->getShapes().size(), 3u);
    EXPECT_EQ(shapesOfType(body, PhysicsShape::Type::BOX), 2);
    EXPECT_EQ(body->getShapes().at(0)->getOffset(), Vec2(-50.0f, 0.0f));
    EXPECT_EQ(body->getShapes().at(1)->getOffset(), Vec2(50.0f, 0.0f));
    EXPECT_EQ(body->getShapes().at(2)->getOffset(), Vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(body->getShapes().at(0)->getDensity(), 0.7f);

    // Three points give three round tips and two segments, hence three circles and two polygons.
    platform::DrawNode* round =
        PrimitiveFactory::createBoldLine({{0.0f, 0.0f}, {30.0f, 40.0f}, {60.0f, 0.0f}}, PrimitiveFactory::ROUND, 20.0f,
                                         PrimitiveObject::FIXED_COLOR, {});
    EXPECT_EQ(shapesOfType(round->getPhysicsBody(), PhysicsShape::Type::CIRCLE), 3);
    EXPECT_EQ(shapesOfType(round->getPhysicsBody(), PhysicsShape::Type::POLYGON), 2);

    // Tip value 2 adds no tip, and a single point has no segment to draw a bar for. The node still
    // gets a body, but with no shapes and no vertices.
    platform::DrawNode* bare = PrimitiveFactory::createBoldLine(
        {{5.0f, 5.0f}}, static_cast<PrimitiveFactory::LineTipType>(2), 10.0f, PrimitiveObject::FIXED_COLOR, {});
    EXPECT_TRUE(bare->getPhysicsBody()->getShapes().empty());
    EXPECT_EQ(bare->getVertexCount(), 0u);
}

} // namespace
