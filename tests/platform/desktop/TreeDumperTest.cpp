/*
 * Dumps small hand-built node trees to JSON and parses the text again, so the checks are on values
 * and not on the layout of the text. Each test holds its root node with a retain, releases it when
 * done and then drains the autorelease pool, which lets go of what the create calls left there.
 */
#include "platform/desktop/TreeDumper.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeEdgeSegment.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <limits>

using namespace platform;

// JSON has no notation for NaN or infinity. Written as plain numbers they would make the whole
// dump unparsable, so one bad coordinate would cost the entire tree.
TEST(TreeDumper, NumbersJsonCannotHoldBecomeNull)
{
    Node* node = Node::create();
    node->retain();
    node->setPosition(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());
    node->setRotation(-std::numeric_limits<float>::infinity());
    rapidjson::Document tree;
    std::string text = TreeDumper::dump(node, 9, Size(1136.0f, 852.0f));
    ASSERT_FALSE(tree.Parse(text.c_str()).HasParseError()) << text;
    // The window is an array of width and height, so index 1 is the 852 passed in.
    EXPECT_EQ(tree["window"][1].GetFloat(), 852.0f);
    EXPECT_TRUE(tree["scene"]["position"][0].IsNull());
    EXPECT_TRUE(tree["scene"]["position"][1].IsNull());
    EXPECT_TRUE(tree["scene"]["rotation"].IsNull());
    node->release();
    AutoreleasePool::getInstance().drain();
}

TEST(TreeDumper, ShapesOfEveryKindAndANullScene)
{
    Node* node = Node::create();
    node->retain();
    // The box comes with the body, and the segment and the triangle are added after it. The dump
    // is expected to keep that order: box at 0, segment at 1, polygon at 2.
    PhysicsBody* body = PhysicsBody::createBox(Size(20.0f, 10.0f));
    body->addShape(
        PhysicsShapeEdgeSegment::create(Vec2(0.0f, 0.0f), Vec2(30.0f, 0.0f), PHYSICSSHAPE_MATERIAL_DEFAULT, 2.0f));
    const Vec2 triangle[] = {Vec2(0.0f, 0.0f), Vec2(10.0f, 0.0f), Vec2(0.0f, 10.0f)};
    body->addShape(PhysicsShapePolygon::create(triangle, 3));
    // A body that isn't dynamic is expected to be dumped as "kinematic".
    body->setDynamic(false);
    node->setPhysicsBody(body);
    rapidjson::Document tree;
    std::string text = TreeDumper::dump(node, 1, Size(1136.0f, 640.0f));
    ASSERT_FALSE(tree.Parse(text.c_str()).HasParseError()) << text;
    // These references point into the document, so they must be read before the second Parse below
    // replaces its contents.
    const auto& dumped = tree["scene"]["body"];
    EXPECT_STREQ(dumped["type"].GetString(), "kinematic");
    const auto& shapes = dumped["shapes"];
    ASSERT_EQ(shapes.Size(), 3u);
    EXPECT_STREQ(shapes[0]["kind"].GetString(), "box");
    EXPECT_EQ(shapes[0]["points"].Size(), 4u);
    EXPECT_STREQ(shapes[1]["kind"].GetString(), "segment");
    EXPECT_EQ(shapes[1]["radius"].GetFloat(), 2.0f);
    EXPECT_EQ(shapes[1]["points"][1][0].GetFloat(), 30.0f);
    EXPECT_STREQ(shapes[2]["kind"].GetString(), "polygon");
    EXPECT_EQ(shapes[2]["points"].Size(), 3u);
    node->release();

    // Without a scene the dump must still be a whole JSON document, with null in the scene's
    // place.
    ASSERT_FALSE(tree.Parse(TreeDumper::dump(nullptr, 1, Size(1136.0f, 640.0f)).c_str()).HasParseError());
    EXPECT_TRUE(tree["scene"].IsNull());
    AutoreleasePool::getInstance().drain();
}

TEST(TreeDumper, ALabelCarriesItsTextAndOtherNodesNone)
{
    Node* node = Node::create();
    node->retain();
    Label* label = Label::createWithSystemFont("1 / 3", "", 28);
    ASSERT_NE(label, nullptr);
    node->addChild(label);
    rapidjson::Document tree;
    ASSERT_FALSE(tree.Parse(TreeDumper::dump(node, 1, Size(1136.0f, 640.0f)).c_str()).HasParseError());
    // The member is absent for a plain node, not empty or null, so a reader can tell a label by
    // its presence.
    EXPECT_FALSE(tree["scene"].HasMember("text"));
    EXPECT_STREQ(tree["scene"]["children"][0]["text"].GetString(), "1 / 3");
    node->release();
    AutoreleasePool::getInstance().drain();
}
