/*
 * Parses small JSON entries and hands each to the create function of its object type, expecting
 * null where a size is negative or a scale is zero, negative or not a number. A last entry leaves
 * the size out and must still build, which separates absent values from bad ones.
 */
#include "tests/game/system/GimmickFixture.h"
#include "tests/game/system/GimmickJson.h"

#include "game/system/line/Spline.h"
#include "game/system/object/BeltConveyor.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/ChristmasSnow.h"
#include "game/system/object/Droid.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/Laser.h"
#include "game/system/object/PEWrappedNode.h"
#include "game/system/object/RotateFloor.h"

#include <functional>

namespace {

class StageEntryTest : public GimmickFixture {};

// Entries a hostile or broken stage text may hold: each kind skips them rather than
// building an object of negative size or scale.
TEST_F(StageEntryTest, GimmickEntriesOfNegativeSizeOrBadScaleAreSkipped)
{
    using Build = std::function<platform::Node*(const rapidjson::Value&)>;
    // The std::function returns the common node pointer, so one loop can run create functions
    // whose own return types differ.
    struct Case {
        const char* text;
        Build build;
    };
    // One bad component is enough, as in [400,-40] or [10,-1]. Scale is stricter than size: zero
    // is refused as well, and so is the string "big".
    const Case cases[] = {
        {R"({"type":6,"size":[-300,24]})", [](const rapidjson::Value& e) { return Laser::create(e); }},
        {R"({"type":5,"size":[-300,70],"velocity":100})",
         [](const rapidjson::Value& e) { return BeltConveyor::create(e); }},
        {R"({"type":7,"size":[400,-40]})", [](const rapidjson::Value& e) { return RotateFloor::create(e); }},
        {R"({"type":4,"size":[-1,10]})", [](const rapidjson::Value& e) { return CantTouchArea::create(e); }},
        {R"({"type":15,"size":[10,-1],"fadeouttime":1})",
         [](const rapidjson::Value& e) { return FadeOutObject::create(e); }},
        {R"({"type":27,"scale":[0,0]})", [](const rapidjson::Value& e) { return Spline::create(e); }},
        {R"({"type":29,"scaleY":-3})", [](const rapidjson::Value& e) { return ChristmasSnow::create(e); }},
        {R"({"type":100,"typeValue":3,"scale":0})", [](const rapidjson::Value& e) { return Droid::create(e); }},
        {R"({"type":19,"bodyname":"title_mouth","texturename":"pe_test.png","scaleX":"big"})",
         [](const rapidjson::Value& e) { return PEWrappedNode::create(e); }},
    };
    for (const Case& c : cases) {
        // The document stays in a local because build receives a reference into it.
        rapidjson::Document entry = parseEntry(c.text);
        EXPECT_EQ(c.build(entry), nullptr) << c.text;
    }
    // Missing sizes still build, at size 0.
    rapidjson::Document empty = parseEntry(R"({"type":6})");
    Laser* laser = Laser::create(empty);
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(laser, nullptr);
    EXPECT_FLOAT_EQ(laser->getContentSize().width, 0.0f);
}

} // namespace
