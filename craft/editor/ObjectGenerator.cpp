/*
 * Makes stage objects from a genre and an index. The single-object path picks a helper by genre,
 * and the helper picks class, size and variant by index; an index it does not know gives null.
 * Walls take a path of their own because one entry can stand for several nodes. The name tables
 * are constant, so calls do not affect one another.
 */
#include "craft/editor/ObjectGenerator.h"

#include "game/system/line/Spline.h"
#include "game/system/object/BeltConveyor.h"
#include "game/system/object/Box.h"
#include "game/system/object/CantTouchArea.h"
#include "game/system/object/ChristmasSnow.h"
#include "game/system/object/ChristmasSnowBig.h"
#include "game/system/object/Circle.h"
#include "game/system/object/FadeOutObject.h"
#include "game/system/object/Laser.h"
#include "game/system/object/PESquareWrappedNode.h"
#include "game/system/object/RotateFloor.h"
#include "game/system/object/Switch.h"
#include "game/system/object/Triangle.h"
#include "game/system/object/Wall.h"

#include <array>
#include <string>

using platform::Size;

namespace {

constexpr float BELT_LENGTH = 300.0f;
const Size FADE_OUT_SIZE(300.0f, 40.0f);

// Both shape genres share this index layout and differ only in the flag, so a change to a case
// alters the static and the dynamic entry together.
platform::Node* createShape(int index, bool dynamic)
{
    switch (index) {
    case 0:
        return Circle::create(80.0f, dynamic);
    case 1:
        return Triangle::create(Size(200.0f, 174.0f), dynamic);
    case 2:
        return Box::create(Size(150.0f, 150.0f), dynamic);
    case 3:
        return Box::create(Size(300.0f, 50.0f), dynamic);
    case 4:
        return Box::create(Size(50.0f, 300.0f), dynamic);
    case 5:
    case 6:
        // Index 5 passes false and 6 passes true as the first argument; the two entries are
        // otherwise alike.
        return Spline::create(index == 6, dynamic);
    default:
        return nullptr;
    }
}

platform::Node* createGimmick(int index)
{
    static constexpr std::array<int, 3> VELOCITIES {100, 500, 1000};
    // The lower bound matters: -1 % 3 is -1 in C++, which would read before the start of the
    // velocity array.
    if (index >= 0 && index < 6) {
        // Indexes 0 to 2 run right and 3 to 5 left, with the velocities repeating in each half.
        // Index 4 gives 4 % 3 = 1, so a left belt with velocity 500.
        const auto direction = index < 3 ? BeltConveyor::RIGHT : BeltConveyor::LEFT;
        return BeltConveyor::create(BeltConveyor::Setting(BELT_LENGTH, VELOCITIES[index % 3], direction));
    }
    switch (index) {
    case 6:
        return CantTouchArea::create(platform::Vec2::ZERO, Size(300.0f, 300.0f));
    case 7:
        return Laser::create(200.0f);
    case 8:
        return Switch::create(nullptr);
    case 9:
        return RotateFloor::create(Size(400.0f, 40.0f));
    case 10:
    case 11:
    case 12: {
        // The index itself yields the duration: 10, 11 and 12 become 1, 2 and 3 seconds.
        const float seconds = static_cast<float>(index - 9);
        return FadeOutObject::create(FADE_OUT_SIZE, seconds);
    }
    default:
        return nullptr;
    }
}

// One name serves twice: "christmas_tree" gives the frame "christmas_tree.png" and is also passed
// bare as the second argument. Both must therefore keep the same base name.
platform::Node* createDecoration(const std::string& name, bool dynamic)
{
    return PESquareWrappedNode::create(name + ".png", name, dynamic);
}

// Index 2k is the k-th decoration dynamic, 2k + 1 the same one static.
platform::Node* createPairedDecoration(const std::vector<std::string>& names, int index)
{
    // Negative indexes need their own test because integer division rounds towards zero: -1 / 2 is
    // 0 and would pass as the first name.
    if (index < 0 || index / 2 >= static_cast<int>(names.size())) {
        return nullptr;
    }
    // Index 5 gives 5 / 2 = 2 and an odd remainder, so the third name, static.
    return createDecoration(names[static_cast<std::size_t>(index / 2)], index % 2 == 0);
}

platform::Node* createChristmas(int index)
{
    // These 16 names fill indexes 0 to 31 exactly. Adding or removing one means moving the limit
    // of 32 and the cases after it.
    static const std::vector<std::string> pairs {
        "christmas_bell",          "christmas_caribou",     "christmas_gingerbreadman", "christmas_santaclaus",
        "christmas_snowman",       "christmas_star",        "christmas_socks_green",    "christmas_socks_red",
        "christmas_socks_white",   "christmas_candy_green", "christmas_candy_red",      "christmas_present_blue",
        "christmas_present_green", "christmas_present_red", "christmas_sleigh",         "christmas_sleigh_big"};
    // Negative indexes also come this way and are turned into null by the helper.
    if (index < 32) {
        return createPairedDecoration(pairs, index);
    }
    switch (index) {
    case 32:
        return ChristmasSnow::create();
    case 33:
        return ChristmasSnowBig::create();
    case 34:
        return createDecoration("christmas_star2", true);
    case 35:
        return createDecoration("christmas_star2", false);
    // The tree has a static entry only, which shifts the parity: from 37 to 42 the odd indexes are
    // dynamic and the even ones static, the reverse of the pairs above.
    case 36:
        return createDecoration("christmas_tree", false);
    case 37:
        return createDecoration("christmas_bell_solo", true);
    case 38:
        return createDecoration("christmas_bell_solo", false);
    case 39:
        return createDecoration("christmas_candle_red", true);
    case 40:
        return createDecoration("christmas_candle_red", false);
    case 41:
        return createDecoration("christmas_candle_green", true);
    case 42:
    case 43:
        return createDecoration("christmas_candle_green", false);
    default:
        return nullptr;
    }
}

// The order is part of the index scheme: a name inserted in the middle moves every later entry by
// two. The 27 names cover indexes 0 to 53.
const std::vector<std::string> JAPAN {
    "japan_california_roll", "japan_fan_orange",     "japan_fan_red",      "japan_fujiyama",   "japan_gate",
    "japan_sushi_ikura",     "japan_kappamaki",      "japan_ninja",        "japan_onigiri",    "japan_origami_blue",
    "japan_origami_red",     "japan_origami_yellow", "japan_sumo",         "japan_sushi_tuna", "japan_syuriken_1",
    "japan_syuriken_2",      "japan_tekkamaki",      "japan_bridge",       "japan_kadomatsu",  "japan_cherry_blossom",
    "japan_cherry_blossom2", "japan_sushi_egg",      "japan_sushi_salmon", "japan_tea",        "japan_teapot",
    "japan_tower",           "japan_umbrella"};

// Paired like the list above: 29 names cover indexes 0 to 57, so new names at the end leave the
// existing indexes unchanged.
const std::vector<std::string> LOVE {
    "love_cup",     "love_heart_left", "love_heart_right",  "love_heart_purple", "love_heart_red",
    "love_key",     "love_letter",     "love_lock",         "love_present",      "love_rip",
    "love_rose",    "love_strawberry", "love_sweets_brown", "love_sweets_pink",  "love_petal",
    "love_balloon", "love_bouquet",    "love_bear",         "love_ring",         "love_cake_1",
    "love_cake_2",  "love_cake_3",     "love_heart_angel",  "love_heart_devil",  "love_present_big",
    "love_arrow",   "love_bow",        "love_chocolate",    "love_letter_open"};

} // namespace

platform::Node* ObjectGenerator::create(craft::genre::Type genre, int index)
{
    switch (genre) {
    case craft::genre::SHAPES:
        return createShape(index, false);
    case craft::genre::DYNAMIC_SHAPES:
        return createShape(index, true);
    case craft::genre::GIMMICKS:
        return createGimmick(index);
    case craft::genre::CHRISTMAS:
        return createChristmas(index);
    case craft::genre::JAPAN:
        return createPairedDecoration(JAPAN, index);
    case craft::genre::LOVE:
        return createPairedDecoration(LOVE, index);
    // WALLS ends up here too; its entries are built by generateWalls, which can return up to four
    // nodes.
    default:
        return nullptr;
    }
}

std::vector<platform::Node*> ObjectGenerator::generateWalls(int index)
{
    static const std::array<std::vector<Wall::Type>, 5> SETS {{
        {Wall::BOTTOM},
        {Wall::BOTTOM, Wall::LEFT},
        {Wall::BOTTOM, Wall::RIGHT},
        {Wall::BOTTOM, Wall::RIGHT, Wall::LEFT},
        {Wall::BOTTOM, Wall::RIGHT, Wall::LEFT, Wall::TOP},
    }};
    std::vector<platform::Node*> walls;
    if (index < 0 || index >= static_cast<int>(SETS.size())) {
        return walls;
    }
    for (Wall::Type type : SETS[static_cast<std::size_t>(index)]) {
        // A wall that cannot be made is skipped, so the result holds no null but may be shorter
        // than its set.
        if (Wall* wall = Wall::create(type)) {
            walls.push_back(wall);
        }
    }
    return walls;
}

// Kinds that are already dynamic take the default branch, so converting twice gives the same
// result as converting once.
object::Type ObjectGenerator::convertTypeForDynamic(object::Type type)
{
    switch (type) {
    case object::BOX:
        return object::DYNAMIC_BOX;
    case object::CIRCLE:
        return object::DYNAMIC_CIRCLE;
    case object::TRIANGLE:
        return object::DYNAMIC_TRIANGLE;
    default:
        return type;
    }
}
