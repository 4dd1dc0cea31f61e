/*
 * Checks the editor's object factory together with the palette tables beside it. A palette
 * position, which is a genre plus an index, goes through ObjectGenerator::create, and the
 * resulting node is compared with the exact JSON entry it saves and with the kind GenreInformation
 * lists at the same position. The factory and the lists are addressed by the same index, so
 * reordering one without the other shows up here as a wrong kind. Positions that build nothing,
 * wall sets, the static-to-dynamic conversion and the list sizes are pinned separately.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "craft/editor/GenreInformation.h"
#include "craft/editor/ObjectGenerator.h"
#include "game/system/object/Wall.h"
#include "platform/render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class ObjectGeneratorTest : public editor_test::EditorFixture {};

TEST_F(ObjectGeneratorTest, EveryPaletteEntryBuildsItsObjectAsItSaves)
{
    // The part both spline entries share. It ends in a comma because roundFlag and dynamicFlag
    // follow it, and the two anchors lie 400 apart on one height, from -185 to 215.
    const std::string spline = R"("scale":[1,1],"rotation":0,"anchor1":[-185,115],"anchor2":[215,115],)";
    struct Case {
        craft::genre::Type genre;
        int index;
        std::string json;
    };
    // The JSON is compared as text, so the key order counts as much as the values: type 15 writes
    // its size before its position, while the other sized kinds write the position first. Changing
    // the order in which a kind writes its keys fails here even if the data is the same.
    const Case cases[] = {
        {craft::genre::SHAPES, 0, R"({"type":1,"position":[0,0],"radius":80,"rotation":0})"},
        {craft::genre::SHAPES, 1, R"({"type":3,"position":[0,0],"size":[200,174],"rotation":0})"},
        {craft::genre::SHAPES, 2, R"({"type":0,"position":[0,0],"size":[150,150],"rotation":0})"},
        {craft::genre::SHAPES, 3, R"({"type":0,"position":[0,0],"size":[300,50],"rotation":0})"},
        {craft::genre::SHAPES, 4, R"({"type":0,"position":[0,0],"size":[50,300],"rotation":0})"},
        {craft::genre::SHAPES, 5,
         R"({"type":27,"position":[0,0],)" + spline + R"("roundFlag":false,"dynamicFlag":false})"},
        {craft::genre::SHAPES, 6,
         R"({"type":27,"position":[0,0],)" + spline + R"("roundFlag":true,"dynamicFlag":false})"},
        {craft::genre::DYNAMIC_SHAPES, 0, R"({"type":9,"position":[0,0],"radius":80,"rotation":0})"},
        {craft::genre::DYNAMIC_SHAPES, 1, R"({"type":10,"position":[0,0],"size":[200,174],"rotation":0})"},
        {craft::genre::DYNAMIC_SHAPES, 2, R"({"type":8,"position":[0,0],"size":[150,150],"rotation":0})"},
        {craft::genre::DYNAMIC_SHAPES, 3, R"({"type":8,"position":[0,0],"size":[300,50],"rotation":0})"},
        {craft::genre::DYNAMIC_SHAPES, 4, R"({"type":8,"position":[0,0],"size":[50,300],"rotation":0})"},
        {craft::genre::DYNAMIC_SHAPES, 6,
         R"({"type":27,"position":[0,0],)" + spline + R"("roundFlag":true,"dynamicFlag":true})"},
        // A belt running left keeps its speed signed.
        {craft::genre::GIMMICKS, 0,
         R"({"type":5,"position":[0,0],"size":[300,70],"rotation":0,"direction":0,"velocity":100})"},
        {craft::genre::GIMMICKS, 2,
         R"({"type":5,"position":[0,0],"size":[300,70],"rotation":0,"direction":0,"velocity":1000})"},
        {craft::genre::GIMMICKS, 4,
         R"({"type":5,"position":[0,0],"size":[300,70],"rotation":0,"direction":1,"velocity":-500})"},
        {craft::genre::GIMMICKS, 5,
         R"({"type":5,"position":[0,0],"size":[300,70],"rotation":0,"direction":1,"velocity":-1000})"},
        {craft::genre::GIMMICKS, 6, R"({"type":4,"position":[0,0],"size":[300,300],"rotation":0})"},
        {craft::genre::GIMMICKS, 7, R"({"type":6,"position":[0,0],"size":[200,24],"rotation":0})"},
        {craft::genre::GIMMICKS, 8, R"({"type":11,"position":[0,0],"rotation":0})"},
        {craft::genre::GIMMICKS, 9, R"({"type":7,"position":[0,0],"size":[400,40],"rotation":0})"},
        {craft::genre::GIMMICKS, 10, R"({"type":15,"size":[300,40],"position":[0,0],"rotation":0,"fadeouttime":1})"},
        {craft::genre::GIMMICKS, 12, R"({"type":15,"size":[300,40],"position":[0,0],"rotation":0,"fadeouttime":3})"},
    };
    for (const Case& c : cases) {
        platform::Node* node = ObjectGenerator::create(c.genre, c.index);
        // A null node ends the whole test at this point, since the lines below use the node
        // without asking again.
        ASSERT_NE(node, nullptr) << c.genre << "/" << c.index;
        EXPECT_EQ(entryOf(node), c.json) << c.genre << "/" << c.index;
        // The icon the palette shows names the kind that comes out.
        const GenreInformation::List& entries = GenreInformation::getObjectInformations(c.genre);
        // The factory knows positions the palette does not list. DYNAMIC_SHAPES has five entries,
        // yet index 6 builds a round dynamic spline; 6 < 5 is false, so the kind check is skipped
        // instead of reading past the end of the list.
        if (c.index < static_cast<int>(entries.size())) {
            EXPECT_EQ(dynamic_cast<IObjectInfo*>(node)->getType(), entries[static_cast<std::size_t>(c.index)].type)
                << c.genre << "/" << c.index;
        }
    }
}

TEST_F(ObjectGeneratorTest, EntriesWithoutAnObjectGiveNull)
{
    // SHAPES 7, GIMMICKS 13, CHRISTMAS 44, JAPAN 54 and LOVE 58 each equal the size of their list,
    // so they are the first index past the end. WALLS 0 does have a palette entry, but walls are
    // built as whole sets by generateWalls and not by create.
    const std::pair<craft::genre::Type, int> cases[] = {
        {craft::genre::SHAPES, 7}, {craft::genre::SHAPES, -1}, {craft::genre::GIMMICKS, 13},
        {craft::genre::WALLS, 0},  {craft::genre::NONE, 0},    {craft::genre::CHRISTMAS, 44},
        {craft::genre::JAPAN, 54}, {craft::genre::LOVE, 58},   {craft::genre::Type(9), 0},
    };
    for (const auto& [genre, index] : cases) {
        EXPECT_EQ(ObjectGenerator::create(genre, index), nullptr) << genre << "/" << index;
    }
    // The counterpart to the nulls above: a position inside the Christmas list does give an
    // object.
    EXPECT_NE(ObjectGenerator::create(craft::genre::CHRISTMAS, 32), nullptr) << "the snow block needs no shape file";
}

// Every entry of every palette tab shows its icon and builds its object, of the kind the icon
// names, from its picture and shape file.
TEST_F(ObjectGeneratorTest, EntriesShowTheirIconAndBuildTheirObject)
{
    // The icons are looked up in the shared frame cache, so their sheet has to be held before the
    // first hasSpriteFrame call.
    sheets.hold(sprite::BUILDER_SYMBOLS);
    auto* frames = platform::SpriteFrameCache::getInstance();
    for (craft::genre::Type genre : {craft::genre::SHAPES, craft::genre::DYNAMIC_SHAPES, craft::genre::GIMMICKS,
                                     craft::genre::CHRISTMAS, craft::genre::JAPAN, craft::genre::LOVE}) {
        const GenreInformation::List& entries = GenreInformation::getObjectInformations(genre);
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // A missing icon is only noted and the loop goes on, so one run names every missing
            // picture up to the first entry that fails to build.
            EXPECT_TRUE(frames->hasSpriteFrame(entries[index].frameName)) << entries[index].frameName;
            platform::Node* node = ObjectGenerator::create(genre, static_cast<int>(index));
            ASSERT_NE(node, nullptr) << genre << "/" << index;
            EXPECT_EQ(dynamic_cast<IObjectInfo*>(node)->getType(), entries[index].type) << genre << "/" << index;
        }
    }
    // Wall entries are checked for their icons alone, because create gives null for this genre.
    for (const GenreInformation::ObjectInformation& entry :
         GenreInformation::getObjectInformations(craft::genre::WALLS)) {
        EXPECT_TRUE(frames->hasSpriteFrame(entry.frameName)) << entry.frameName;
    }
}

TEST_F(ObjectGeneratorTest, WallSetsComeBottomFirst)
{
    // The position in this table is the index handed to generateWalls. Indices 0 to 5 match the
    // six entries of the WALLS tab, the last of which stands for no walls, and index 6 lies past
    // the tab and gives an empty set too.
    const std::vector<std::vector<Wall::Type>> sets {
        {Wall::BOTTOM},
        {Wall::BOTTOM, Wall::LEFT},
        {Wall::BOTTOM, Wall::RIGHT},
        {Wall::BOTTOM, Wall::RIGHT, Wall::LEFT},
        {Wall::BOTTOM, Wall::RIGHT, Wall::LEFT, Wall::TOP},
        {},
        {},
    };
    for (std::size_t index = 0; index < sets.size(); ++index) {
        std::vector<Wall::Type> built;
        for (platform::Node* wall : ObjectGenerator::generateWalls(static_cast<int>(index))) {
            // The cast is unchecked and relies on generateWalls returning nothing but Wall nodes.
            built.push_back(static_cast<Wall*>(wall)->getWallType());
        }
        // Comparing vectors fixes the order as well as the members: index 3 has to give bottom,
        // right, left in exactly that sequence.
        EXPECT_EQ(built, sets[index]) << index;
    }
    // A negative index gives an empty set, just as one past the end does.
    EXPECT_TRUE(ObjectGenerator::generateWalls(-1).empty());
}

TEST(ObjectGeneratorKindsTest, DynamicKindsAndTheirStaticTwins)
{
    // The kinds are spelled as numbers because these are the values that saved stages carry. They
    // do not form one range: 18 is dynamic while 19 is not, and 101 is while 100 is not.
    for (int kind : {8, 9, 10, 18, 101}) {
        EXPECT_TRUE(ObjectGenerator::isDynamicType(object::Type(kind))) << kind;
    }
    for (int kind : {0, 1, 3, 19, 100}) {
        EXPECT_FALSE(ObjectGenerator::isDynamicType(object::Type(kind))) << kind;
    }
    // In saved numbers this turns 0 into 8 for a box, 1 into 9 for a circle and 3 into 10 for a
    // triangle. There is no fixed offset between a kind and its twin, so the conversion cannot be
    // a plain addition.
    EXPECT_EQ(ObjectGenerator::convertTypeForDynamic(object::BOX), object::DYNAMIC_BOX);
    EXPECT_EQ(ObjectGenerator::convertTypeForDynamic(object::CIRCLE), object::DYNAMIC_CIRCLE);
    EXPECT_EQ(ObjectGenerator::convertTypeForDynamic(object::TRIANGLE), object::DYNAMIC_TRIANGLE);
    // A kind without a dynamic twin comes back unchanged.
    EXPECT_EQ(ObjectGenerator::convertTypeForDynamic(object::LASER), object::LASER);
}

TEST(GenreInformationTest, ListsHoldTheirEntriesInPaletteOrder)
{
    struct Case {
        craft::genre::Type genre;
        std::size_t size;
        int index;
        const char* frame;
        object::Type type;
    };
    // Samples of each list, mostly at its ends, where an inserted or dropped entry shows first.
    // Both the first and second Japan entries carry the same picture and differ only in kind, so
    // the icon name alone does not tell which object a position builds.
    const Case cases[] = {
        {craft::genre::SHAPES, 7, 2, "builder_symbol_square.png", object::BOX},
        {craft::genre::DYNAMIC_SHAPES, 5, 3, "builder_symbol_rectable_dynamic.png", object::DYNAMIC_BOX},
        {craft::genre::GIMMICKS, 13, 12, "builder_symbols_fadeout_3s.png", object::FADE_OUT_OBJECT},
        {craft::genre::WALLS, 6, 5, "builder_symbols_wall_none.png", object::WALL},
        {craft::genre::CHRISTMAS, 44, 0, "builder_symbol_christmas_bell.png", object::DYNAMIC_PE_WRAPPED},
        {craft::genre::CHRISTMAS, 44, 32, "builder_symbol_christmas_snow.png", object::CHRISTMAS_SNOW},
        {craft::genre::CHRISTMAS, 44, 36, "builder_symbol_christmas_tree.png", object::STATIC_PE_WRAPPED},
        // Each decoration pair lists the dynamic object first, as the generator builds it.
        {craft::genre::CHRISTMAS, 44, 43, "builder_symbol_christmas_candle_green.png", object::STATIC_PE_WRAPPED},
        {craft::genre::JAPAN, 54, 0, "builder_symbol_japan_california_roll.png", object::DYNAMIC_PE_WRAPPED},
        {craft::genre::JAPAN, 54, 1, "builder_symbol_japan_california_roll.png", object::STATIC_PE_WRAPPED},
        {craft::genre::LOVE, 58, 57, "builder_symbol_love_letter_open.png", object::STATIC_PE_WRAPPED},
    };
    for (const Case& c : cases) {
        const GenreInformation::List& list = GenreInformation::getObjectInformations(c.genre);
        // The size has to hold before the list is indexed below; a shorter list would be read past
        // its end.
        ASSERT_EQ(list.size(), c.size) << c.genre;
        EXPECT_EQ(list[static_cast<std::size_t>(c.index)].frameName, c.frame) << c.genre << "/" << c.index;
        EXPECT_EQ(list[static_cast<std::size_t>(c.index)].type, c.type) << c.genre << "/" << c.index;
    }
    // A genre without a palette gives an empty list, so callers can loop over the result without a
    // special case.
    EXPECT_TRUE(GenreInformation::getObjectInformations(craft::genre::NONE).empty());
    EXPECT_TRUE(GenreInformation::getObjectInformations(craft::genre::Type(8)).empty());
}

} // namespace
