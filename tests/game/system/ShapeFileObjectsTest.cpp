/*
 * Exercises stage objects whose physics bodies come from shape files: droids, wrapped nodes and
 * square wrapped nodes. Each can be built directly from its arguments, and droids and wrapped
 * nodes also from a JSON entry, which the tests compare with what the object writes back. Bodies
 * are made from definitions held in the shared PEShapeCache, so the tests also cover what
 * destroying one object does to the others. Input that names no known type, frame or body must
 * give null.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/PEShapeCache.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/object/Droid.h"
#include "game/system/object/PESquareWrappedNode.h"
#include "game/system/object/PEWrappedNode.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/render/MissingResources.h"
#include "platform/render/Sprite.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace {

class ShapeFileObjectsTest : public GimmickFixture {};

TEST_F(ShapeFileObjectsTest, DroidTypesAnswerTheirKindAndEntry)
{
    struct Case {
        int type;
        object::Type kind;
        float width;
    };
    // The kind follows the half of the range and the size repeats within it: 1 and 4 are both 90
    // wide, but 1 is dynamic and 4 static.
    for (const Case& c : {Case {0, object::DYNAMIC_DROID, 60}, Case {1, object::DYNAMIC_DROID, 90},
                          Case {2, object::DYNAMIC_DROID, 120}, Case {3, object::STATIC_DROID, 60},
                          Case {4, object::STATIC_DROID, 90}, Case {5, object::STATIC_DROID, 120}}) {
        Droid* droid = Droid::create(c.type);
        ASSERT_NE(droid, nullptr) << c.type;
        EXPECT_EQ(droid->getType(), c.kind) << c.type;
        EXPECT_FLOAT_EQ(droid->getContentSize().width, c.width) << c.type;
        ASSERT_NE(droid->getPhysicsBody(), nullptr);
        // Holds for the dynamic kinds too: a newly created droid's body does not move by physics.
        EXPECT_FALSE(droid->getPhysicsBody()->isDynamic());
        EXPECT_TRUE(PhysicsUtil::bitmaskHasEnum(static_cast<int>(droid->getPhysicsBody()->getCategoryBitmask()),
                                                ContactCategories::Obstacle));
    }
    // -1 and 6 are the nearest values outside the range 0 to 5.
    for (int outside : {-1, 6, 100}) {
        EXPECT_EQ(Droid::create(outside), nullptr) << outside;
    }

    Droid* droid = Droid::create(4);
    droid->setPosition(100, 50);
    // The entry has a single scale for both axes; 1.5 by 0.5 is written as 1.5, so the differing y
    // factor is not kept.
    droid->setScale(1.5f, 0.5f);
    EXPECT_EQ(entryOf(droid), R"({"type":100,"typeValue":4,"position":[100,50],"rotation":0,"scale":1.5})");
}

TEST_F(ShapeFileObjectsTest, DroidEntriesReadBackAndDefaultToScaleOne)
{
    rapidjson::Document entry = parseEntry(R"({"type":101,"typeValue":1,"position":[10,20],"rotation":30})");
    Droid* droid = Droid::create(entry);
    ASSERT_NE(droid, nullptr);
    EXPECT_EQ(droid->getDroidType(), Droid::MEDIUM);
    EXPECT_EQ(droid->getPosition(), platform::Vec2(10, 20));
    EXPECT_FLOAT_EQ(droid->getRotation(), 30.0f);
    EXPECT_FLOAT_EQ(droid->getScaleX(), 1.0f);

    // 9 is beyond the last droid type, while 0 is a valid one that comes with a negative scale.
    // Both entries are refused, not corrected.
    for (const char* skipped : {R"({"typeValue":9})", R"({"typeValue":0,"scale":-2})"}) {
        rapidjson::Document bad = parseEntry(skipped);
        EXPECT_EQ(Droid::create(bad), nullptr) << skipped;
    }
}

TEST_F(ShapeFileObjectsTest, DroidsReadTheShapeFileAgainAfterOneIsDestroyed)
{
    ASSERT_NE(Droid::create(0), nullptr);
    Droid* second = Droid::create(0);
    ASSERT_NE(second, nullptr);
    // Keeps the second droid alive through the drain below, which destroys the first because only
    // the pool holds it.
    second->retain();
    platform::AutoreleasePool::getInstance().drain();
    // The first droid's destruction dropped the file's definitions.
    EXPECT_EQ(PEShapeCache::getInstance()->getBodyDef("android_s"), nullptr);
    // A new droid brings them back.
    Droid* third = Droid::create(0);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third->getPhysicsBody(), nullptr);
    // A body that was already built outlives the removal of the definition it was made from.
    EXPECT_NE(second->getPhysicsBody(), nullptr);
    second->release();
}

TEST_F(ShapeFileObjectsTest, WrappedNodesSitOnTheirLowerLeftCornerWithTheBodyOnTheSprite)
{
    // The last argument picks the dynamic or static kind; as with droids, the body of the dynamic
    // kind still starts out not dynamic.
    PEWrappedNode* node = PEWrappedNode::create("pe_test.png", "title_mouth", true);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getType(), object::DYNAMIC_PE_WRAPPED);
    EXPECT_EQ(PEWrappedNode::create("pe_test.png", "title_mouth", false)->getType(), object::STATIC_PE_WRAPPED);
    node->setPosition(100, 50);
    scene->addChild(node);
    // The body's position is read only after the node has joined the running scene and one frame
    // has passed.
    frames(1);
    ASSERT_NE(node->getPhysicsBody(), nullptr);
    EXPECT_FALSE(node->getPhysicsBody()->isDynamic());
    const platform::Vec2 bodyAt = node->getPhysicsBody()->getPosition();
    // The node stands at (100, 50) by its corner, and the body lies 25 points further along both
    // axes: 100 + 25 and 50 + 25.
    EXPECT_NEAR(bodyAt.x, 125.0f, 1e-3f);
    EXPECT_NEAR(bodyAt.y, 75.0f, 1e-3f);

    EXPECT_EQ(PEWrappedNode::create("no_such_frame.png", "title_mouth", false), nullptr);
    EXPECT_EQ(PEWrappedNode::create("pe_test.png", "no_such_body", false), nullptr);
    // Only the unknown frame is recorded as missing; the unknown body name gives null without an
    // entry here. The record is static, so it is cleared before other tests run.
    EXPECT_EQ(platform::MissingResources::frames(), std::vector<std::string> {"no_such_frame.png"});
    platform::MissingResources::clear();
}

TEST_F(ShapeFileObjectsTest, SquareNodesScaleByTheLargerFactorAndPlainOnesKeepBoth)
{
    PESquareWrappedNode* square = PESquareWrappedNode::create("pe_test.png", "title_mouth", false);
    // The larger factor, 1.2, replaces 0.8 on the y axis, which keeps the node square.
    square->setScale(1.2f, 0.8f);
    EXPECT_FLOAT_EQ(square->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(square->getScaleY(), 1.2f);
    PEWrappedNode* plain = PEWrappedNode::create("pe_test.png", "title_mouth", false);
    plain->setScale(1.2f, 0.8f);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 0.8f);
}

TEST_F(ShapeFileObjectsTest, EntriesRoundTripAndAcceptOnlyShippedBodyNames)
{
    // The entry leaves out scaleY, which reads as 1 and is then written out explicitly.
    rapidjson::Document entry = parseEntry(R"({"type":18,"bodyname":"title_mouth","texturename":"pe_test.png",)"
                                           R"("position":[12.5,40],"rotation":15,"scaleX":2})");
    PEWrappedNode* node = PEWrappedNode::create(entry);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(entryOf(node),
              R"({"type":18,"bodyname":"title_mouth","texturename":"pe_test.png",)"
              R"("position":[12.5,40],"rotation":15,"scaleX":2,"scaleY":1})");

    // A body name must be a bare, known name: empty names, folders with either kind of slash,
    // leading dots and unknown names are all refused, by the check itself and by create.
    for (const char* bodyName :
         {"", "../res/physics/title_mouth", "res/physics/title_mouth", "a\\title_mouth", "..title_mouth", "missing"}) {
        EXPECT_FALSE(PEWrappedNode::isShippedBodyName(bodyName)) << bodyName;
        // The backslash has to be doubled inside the JSON text. Left single, the characters \t in
        // a\title_mouth would be read as a tab and a different name would be tested. Only that
        // name starts with an a, so the first letter selects it.
        rapidjson::Document bad = parseEntry(std::string(R"({"type":19,"texturename":"pe_test.png","bodyname":")") +
                                             (bodyName[0] == 'a' ? "a\\\\title_mouth" : bodyName) + "\"}");
        EXPECT_EQ(PEWrappedNode::create(bad), nullptr) << bodyName;
    }
    EXPECT_TRUE(PEWrappedNode::isShippedBodyName("title_mouth"));
}

} // namespace
