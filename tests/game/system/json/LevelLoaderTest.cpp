/*
 * Checks the way from stage JSON to a Level and back through the shared LevelLoader. The tests
 * load text, look at the balls and other children it produced, and compare what getJson writes
 * with an exact string or with a second save. They also cover limits on odd or huge input, the
 * links made between loaded objects, copying one object through its entry, and stages that come
 * from builders instead of text.
 */
#include "tests/game/system/GimmickFixture.h"

#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "game/system/line/Spline.h"
#include "game/system/object/Box.h"
#include "game/system/object/Circle.h"
#include "game/system/object/Laser.h"
#include "game/system/object/Switch.h"
#include "game/system/object/Wall.h"
#include "tests/game/area/ReplacedStageBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Vec2;

namespace {

class LevelLoaderTest : public GimmickFixture {
protected:
    static LevelLoader* loader() { return LevelLoader::getInstance(); }

    // The level's children that are not its balls.
    static std::vector<platform::Node*> objectsOf(Level* level)
    {
        std::vector<platform::Node*> objects;
        for (platform::Node* child : level->getChildren()) {
            if (dynamic_cast<Ball*>(child) == nullptr) {
                objects.push_back(child);
            }
        }
        return objects;
    }

    // Keeps the order of the level's children, which the tests rely on when they compare objects
    // by index.
    template <typename Kind>
    static std::vector<Kind*> childrenOf(Level* level)
    {
        std::vector<Kind*> found;
        for (platform::Node* child : level->getChildren()) {
            if (auto* kind = dynamic_cast<Kind*>(child)) {
                found.push_back(kind);
            }
        }
        return found;
    }
};

TEST_F(LevelLoaderTest, TextThatIsNotAnArrayGivesTheTwoBallStage)
{
    // Empty text, a cut-off array, an empty array and valid JSON of another kind all lead to the
    // same result: a level with both balls at the origin and nothing else, never null.
    for (const char* text : {"", "[]", "{}", "not json", "[1,", "\"text\"", "null"}) {
        SCOPED_TRACE(text);
        Level* level = loader()->getLevel(text, false);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getBalls().size(), 2u);
        EXPECT_TRUE(objectsOf(level).empty());
        EXPECT_EQ(level->getBalls().front()->getPosition(), Vec2::ZERO);
        // The balls are written even when the text named none, the first as type 12 and the second
        // as type 13.
        EXPECT_EQ(loader()->getJson(level), R"([{"type":12,"position":[0,0]},{"type":13,"position":[0,0]}])");
    }
}

TEST_F(LevelLoaderTest, EntriesAreReadByTypeAndOddOnesSkipped)
{
    Level* level = loader()->getLevel(
        R"([1,"a",{"type":0},{"type":8.0},{"type":"8"},{"type":12,"position":[100,200]},)"
        R"({"type":12,"position":[300,400]},{"type":13,"position":[5,6]},{"type":2},{"type":16},{"type":28},)"
        R"({"type":14,"typeValue":9},{"type":-1}])",
        true);
    // Type 8.0 and type "8" are not integers and make no box. The five objects are the type 0 box
    // and four others, which have no written form and are missing from the JSON below.
    EXPECT_EQ(objectsOf(level).size(), 5u);
    const auto boxes = childrenOf<Box>(level);
    ASSERT_EQ(boxes.size(), 1u);
    Box* box = boxes[0];
    EXPECT_EQ(box->getType(), object::BOX);
    // The entry gives no size, which reads as zero and does not drop the box.
    EXPECT_EQ(box->getContentSize().width, 0.0f);
    // Two entries set the first ball, and the later one, (300, 400), wins.
    EXPECT_EQ(level->getBalls().front()->getPosition(), Vec2(300.0f, 400.0f));
    EXPECT_EQ(level->getBalls().back()->getPosition(), Vec2(5.0f, 6.0f));
    EXPECT_EQ(loader()->getJson(level),
              R"([{"type":0,"position":[0,0],"size":[0,0],"rotation":0},)"
              R"({"type":12,"position":[300,400]},{"type":13,"position":[5,6]}])");
}

TEST_F(LevelLoaderTest, KeysMatchWholeAfterTheirEscapesAndTheTextEndsAtANul)
{
    // Near names of the same length and first letter, a shorter one, an escaped one and a
    // repeated one: the first member whose whole name matches counts.
    Level* level = loader()->getLevel(R"([{"\u0074ype":8,"sizz":[9,9],"size":[4,2],"size":[7,7],"positio":[1,1],)"
                                      R"("posi\u0074ion":[3,5],"rotaXion":9,"rotation":30}])",
                                      false);
    const auto boxes = childrenOf<Box>(level);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getType(), object::DYNAMIC_BOX);
    // [4,2] is the first whole match; "sizz" before it and the second "size" after it are both
    // ignored.
    EXPECT_EQ(boxes[0]->getContentSize(), platform::Size(4.0f, 2.0f));
    EXPECT_EQ(boxes[0]->getPosition(), Vec2(3.0f, 5.0f));
    EXPECT_EQ(boxes[0]->getRotation(), 30.0f);

    // The length is passed explicitly because a plain literal would end at the NUL. The text then
    // stops after 11 of its 24 characters, inside an array that is never closed, so not even the
    // first entry is kept.
    const std::string cutInside("[{\"type\":0}\0,{\"type\":0}]", 24);
    EXPECT_TRUE(objectsOf(loader()->getLevel(cutInside, false)).empty());
    // Here the NUL follows the closing bracket, so the first 12 characters form a complete array
    // and the second array is never read.
    const std::string cutAfter("[{\"type\":0}]\0[{\"type\":0}]", 25);
    EXPECT_EQ(objectsOf(loader()->getLevel(cutAfter, false)).size(), 1u);
}

TEST_F(LevelLoaderTest, WritesByTypeThenXInTheExactForm)
{
    // The children are added out of order on purpose: the JSON must list type 0 before 8, 12, 13
    // and 14, and the box at x 100 before the one at x 500.
    Level* level = Level::create();
    Box* falling = Box::create({10.0f, 10.0f}, true);
    falling->setPosition(300.0f, 50.0f);
    Box* fixed = Box::create({20.0f, 10.0f}, false);
    fixed->setPosition(500.0f, 50.0f);
    // Sizes are rounded up to a tenth, so 100.04 is written as 100.1. The positions further down
    // are written with six significant digits, so 1234.5678 becomes 1234.57.
    Box* fixedLeft = Box::create({100.04f, 10.0f}, false);
    fixedLeft->setPosition(1234.5678f, 60.0f);
    fixedLeft->setPositionX(100.0f);
    level->addChild(Wall::create(Wall::TOP));
    level->addChild(falling);
    level->addChild(fixed);
    // A plain node has no type to write, so it leaves no trace in the JSON.
    level->addChild(platform::Node::create());
    level->addChild(fixedLeft);
    level->initBalls({1234.5678f, 320.0f}, {800.0f, 320.0f});
    // A copy of the child order, to show at the end that getJson sorts its output without
    // reordering the level's own children.
    const std::vector<platform::Node*> before(level->getChildren().begin(), level->getChildren().end());

    const std::string expected = R"([{"type":0,"position":[100,60],"size":[100.1,10],"rotation":0},)"
                                 R"({"type":0,"position":[500,50],"size":[20,10],"rotation":0},)"
                                 R"({"type":8,"position":[300,50],"size":[10,10],"rotation":0},)"
                                 R"({"type":12,"position":[1234.57,320]},{"type":13,"position":[800,320]},)"
                                 R"({"type":14,"typeValue":3}])";
    EXPECT_EQ(loader()->getJson(level), expected);
    EXPECT_EQ(std::vector<platform::Node*>(level->getChildren().begin(), level->getChildren().end()), before);
}

TEST_F(LevelLoaderTest, LoadSaveLoadIsStable)
{
    const std::string text =
        R"([{"type":8,"position":[100.25,200],"size":[40.04,30],"rotation":15},)"
        R"({"type":9,"position":[700,300],"radius":12.34,"rotation":-30},)"
        R"({"type":3,"position":[400,100],"size":[60,30],"rotation":0},)"
        R"({"type":10,"position":[410,500],"size":[20,20],"rotation":90},)"
        R"({"type":1,"position":[1e-7,1234567],"radius":3,"rotation":0},)"
        R"({"type":14,"typeValue":0},{"type":14,"typeValue":2},)"
        R"({"type":12,"position":[100,500]},{"type":13,"position":[1000,500]},)"
        R"({"type":4,"position":[500,500],"size":[100,50],"rotation":0},)"
        R"({"type":6,"position":[600,400],"size":[200,24],"rotation":45},)"
        R"({"type":11,"position":[650,100],"rotation":0},)"
        R"({"type":15,"size":[80,20],"position":[300,300],"rotation":0,"fadeouttime":1.5},)"
        R"({"type":5,"position":[200,150],"size":[300,20],"rotation":0,"direction":1,"velocity":80},)"
        R"({"type":7,"position":[800,200],"size":[150,20],"rotation":0},)"
        R"({"type":29,"position":[100.7,50.2],"rotation":0},{"type":30,"position":[900,80],"rotation":10},)"
        R"({"type":27,"position":[500,300],"scale":[1.234,1.234],"rotation":0,"anchor1":[-50,0],)"
        R"("anchor2":[50,0],"roundFlag":true,"dynamicFlag":true}])";
    // The first save already rounds and caps values, so it is compared with a second save and not
    // with the original text.
    const std::string first = loader()->getJson(loader()->getLevel(text, false));
    const std::string second = loader()->getJson(loader()->getLevel(first, false));
    // Rounding up must not creep: 40.04 is written as 40.1, and 40.1 read back has to be written
    // as 40.1 again, not as 40.2.
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find(R"("size":[40.1,30])"), std::string::npos) << first;
    // 1234567 is cut to the limit of 100000, while the tiny 1e-7 is kept.
    EXPECT_NE(first.find(R"("position":[1e-07,100000])"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("radius":12.4)"), std::string::npos) << first;
    // This type loses the fraction of its position: 100.7 and 50.2 become 100 and 50.
    EXPECT_NE(first.find(R"({"type":29,"position":[100,50])"), std::string::npos) << first;
    // Scales round up to a hundredth, not a tenth: 1.234 becomes 1.24.
    EXPECT_NE(first.find(R"("scale":[1.24,1.24])"), std::string::npos) << first;
    for (int type : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 27, 29, 30}) {
        // The comma in the searched text keeps type 1 from matching 10 to 15.
        EXPECT_NE(first.find("{\"type\":" + std::to_string(type) + ","), std::string::npos) << type;
    }
}

TEST_F(LevelLoaderTest, FallingKindsJoinTheStartListAndSwitchesControlEveryLaser)
{
    // The lasers stand before, between and after the switches. A switch linked while its own entry
    // is being read would miss the later ones, so linking has to wait for the whole array.
    Level* level =
        loader()->getLevel(R"([{"type":6,"size":[100,24]},{"type":11},{"type":8},{"type":6,"size":[50,24]},{"type":0},)"
                           R"({"type":11},{"type":9,"radius":5},{"type":6,"size":[70,24]}])",
                           false);
    const auto switches = childrenOf<Switch>(level);
    const auto lasers = childrenOf<Laser>(level);
    ASSERT_EQ(switches.size(), 2u);
    ASSERT_EQ(lasers.size(), 3u);
    for (Switch* toggle : switches) {
        ASSERT_EQ(toggle->getLasers().size(), 3u);
        for (std::size_t i = 0; i < lasers.size(); ++i) {
            EXPECT_EQ(toggle->getLasers().at(i), lasers[i]);
        }
    }
    const auto& falling = level->getStartDynamicNodes();
    // Only types 8 and 9 join the list, in the order of their entries; the fixed box of type 0
    // stays out.
    ASSERT_EQ(falling.size(), 2u);
    Level* bars = loader()->getLevel(R"([{"type":27,"dynamicFlag":true},{"type":27,"dynamicFlag":false}])", false);
    ASSERT_EQ(childrenOf<Spline>(bars).size(), 2u);
    // Type 27 is one type for both behaviours, so its dynamicFlag decides whether it joins.
    ASSERT_EQ(bars->getStartDynamicNodes().size(), 1u);
    EXPECT_TRUE(dynamic_cast<Spline*>(bars->getStartDynamicNodes().at(0))->getDynamicFlag());
    EXPECT_EQ(dynamic_cast<Box*>(falling.at(0))->getType(), object::DYNAMIC_BOX);
    EXPECT_EQ(dynamic_cast<Circle*>(falling.at(1))->getType(), object::DYNAMIC_CIRCLE);

    // A laser that no switch controls is still loaded.
    Level* unlinked = loader()->getLevel(R"([{"type":6,"size":[100,24]}])", false);
    EXPECT_EQ(childrenOf<Laser>(unlinked).size(), 1u);
}

TEST_F(LevelLoaderTest, HostileValuesAreCappedAndNeverCrash)
{
    std::string many = "[";
    for (int i = 0; i < 1100; ++i) {
        many += R"({"type":0,"size":[1,1]},)";
    }
    // Ends the array without a trailing comma, so the text is valid JSON and only the number of
    // entries, 1101, is put to the test.
    many += R"({"type":0}])";
    EXPECT_EQ(objectsOf(loader()->getLevel(many, false)).size(), StageJson::MAX_OBJECTS);

    // 200000 nested arrays: a reader that called itself once for each bracket could run out of
    // stack here.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_TRUE(objectsOf(loader()->getLevel(deep, false)).empty());

    Level* level =
        loader()->getLevel(R"([{"type":0,"position":[1e30,-1e30],"size":[5e5,-5e5],"rotation":1e300},)"
                           R"({"type":1,"radius":[1],"position":"x"},{"type":2147483647},{"type":0,"position":[1]}])",
                           false);
    // All four entries give an object, including the one whose type number is unknown and the
    // circle whose values have the wrong kind.
    EXPECT_EQ(objectsOf(level).size(), 4u);
    const auto boxes = childrenOf<Box>(level);
    ASSERT_EQ(boxes.size(), 2u);
    // Numbers are held between -100000 and 100000. The lower bound applies to sizes too, so a
    // negative height stays negative, and 1e300, which no float can hold, is capped as well.
    EXPECT_EQ(boxes[0]->getPosition(), Vec2(100000.0f, -100000.0f));
    EXPECT_EQ(boxes[0]->getContentSize().width, 100000.0f);
    EXPECT_EQ(boxes[0]->getContentSize().height, -100000.0f);
    EXPECT_EQ(boxes[0]->getRotation(), 100000.0f);
    // A position with a single element fills x and leaves y at 0.
    EXPECT_EQ(boxes[1]->getPosition(), Vec2(1.0f, 0.0f));
    ASSERT_EQ(childrenOf<Circle>(level).size(), 1u);
    // An array where a number is expected reads as 0.
    EXPECT_EQ(childrenOf<Circle>(level)[0]->getRadius(), 0.0f);
}

TEST_F(LevelLoaderTest, DuplicationCopiesTheWrittenEntry)
{
    Circle* circle = Circle::create(20.01f, false);
    circle->setPosition(40.0f, 50.0f);
    circle->setRotation(33.0f);
    scene->addChild(circle);
    // The copy is made from the circle's written entry, so it passes through the same rounding as
    // a save: a radius of 20.01 comes back as 20.1.
    auto* copy = dynamic_cast<Circle*>(loader()->duplication(circle));
    ASSERT_NE(copy, nullptr);
    // The copy belongs to no node yet, although the original is in the scene; the caller has to
    // add it.
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getType(), object::CIRCLE);
    EXPECT_FLOAT_EQ(copy->getRadius(), 20.1f);
    EXPECT_EQ(copy->getPosition(), Vec2(40.0f, 50.0f));
    EXPECT_EQ(copy->getRotation(), 33.0f);
}

TEST_F(LevelLoaderTest, AStoryStageIsItsBuildersLevelAndAStageWithoutABuilderIsNone)
{
    Level* level = loader()->getLevel(stage::Information(0, 3));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getBalls().size(), 2u);
    EXPECT_NE(level->getBalls().front()->getPosition(), Vec2::ZERO);
    EXPECT_FALSE(objectsOf(level).empty()) << "the stage's floor and ramp";
    EXPECT_TRUE(AreaSelector::canBuildStage({0, 3}));

    // Takes the builder of area 11 away, and has to stay in scope while the loop below runs. Stage
    // 12 of area 0 needs no such help to be without one.
    const ReplacedStageBuild unwritten(11, nullptr);
    for (const stage::Information& stage : {stage::Information(11, 0), stage::Information(0, 12)}) {
        SCOPED_TRACE(std::to_string(stage.area) + "/" + std::to_string(stage.stage));
        // A stage without a builder gives null, unlike unreadable text, which still gives a level
        // with two balls. canBuildStage must agree with this answer.
        EXPECT_EQ(loader()->getLevel(stage), nullptr);
        EXPECT_FALSE(AreaSelector::canBuildStage(stage));
    }
}

} // namespace
