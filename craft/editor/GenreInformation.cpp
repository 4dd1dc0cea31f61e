/*
 * Holds the fixed table of palette entries, an icon frame name with an object type for each,
 * grouped by genre. The plain genres are written out in the table, while the themed ones come from
 * helper functions that expand bare names into frame names and into dynamic and static pairs. The
 * table is filled once, during static initialisation, and getObjectInformations then only looks a
 * genre up and hands out a reference to its list.
 */
#include "craft/editor/GenreInformation.h"

#include <initializer_list>
#include <map>

namespace {

using Entry = GenreInformation::ObjectInformation;
using List = GenreInformation::List;

// Gives the frame name for a bare name: "love_cup" becomes "builder_symbol_love_cup.png". Frames
// that begin with "builder_symbols_" can't be made this way and are spelled out in the table.
std::string symbol(const std::string& name)
{
    return "builder_symbol_" + name + ".png";
}

// Each icon twice in a row, dynamic then static, as the object generator builds the pair.
void appendPairs(List& list, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // For names A and B the list grows by A dynamic, A static, B dynamic, B static. Both
        // entries of a pair show the same icon, so only the type tells them apart.
        list.emplace_back(symbol(name), object::DYNAMIC_PE_WRAPPED);
        list.emplace_back(symbol(name), object::STATIC_PE_WRAPPED);
    }
}

// Repeated names are kept as separate entries, not merged: the three "christmas_socks" are names 6
// to 8 counted from zero, so they fill entries 12 to 17. Removing what looks like a duplicate
// would shift everything behind it.
List christmas()
{
    List list;
    appendPairs(list,
                {"christmas_bell", "christmas_caribou", "christmas_gingerbreadman", "christmas_santaclaus",
                 "christmas_snowman", "christmas_star", "christmas_socks", "christmas_socks", "christmas_socks",
                 "christmas_candy", "christmas_candy", "christmas_present", "christmas_present", "christmas_present",
                 "christmas_sleigh", "christmas_sleigh_big"});
    // The 16 names above give entries 0 to 31, so the two snow objects sit at 32 and 33, each with
    // its own type and no partner.
    list.emplace_back(symbol("christmas_snow"), object::CHRISTMAS_SNOW);
    list.emplace_back(symbol("christmas_snowbig"), object::CHRISTMAS_SNOW_BIG);
    appendPairs(list, {"christmas_star2"});
    // The tree has only a static form. It takes entry 36 alone, so the pairs after it start at odd
    // positions, the solo bell at 37 and 38, and the type can't be told from whether a position is
    // even or odd.
    list.emplace_back(symbol("christmas_tree"), object::STATIC_PE_WRAPPED);
    appendPairs(list, {"christmas_bell_solo", "christmas_candle_red", "christmas_candle_green"});
    // Follows the green candle's own pair, which makes three entries with that icon: dynamic,
    // static, static. The list ends here with 44 entries.
    list.emplace_back(symbol("christmas_candle_green"), object::STATIC_PE_WRAPPED);
    return list;
}

// Pairs throughout, so the 27 names give 54 entries, with the dynamic form of name n at position
// 2n, counted from zero.
List japan()
{
    List list;
    appendPairs(list, {"japan_california_roll",
                       "japan_fan_orange",
                       "japan_fan_red",
                       "japan_fujiyama",
                       "japan_gate",
                       "japan_sushi_ikura",
                       "japan_kappamaki",
                       "japan_ninja",
                       "japan_onigiri",
                       "japan_origami_blue",
                       "japan_origami_red",
                       "japan_origami_yellow",
                       "japan_sumo",
                       "japan_sushi_tuna",
                       "japan_syuriken_1",
                       "japan_syuriken_2",
                       "japan_tekkamaki",
                       "japan_bridge",
                       "japan_kadomatsu",
                       "japan_cherry_blossom",
                       "japan_cherry_blossom2",
                       "japan_sushi_egg",
                       "japan_sushi_salmon",
                       "japan_tea",
                       "japan_teapot",
                       "japan_tower",
                       "japan_umbrella"});
    return list;
}

// Also pairs only: 29 names, 58 entries. A name added in the middle moves all later entries by
// two.
List love()
{
    List list;
    appendPairs(list, {"love_cup",     "love_heart_left", "love_heart_right",  "love_heart_purple", "love_heart_red",
                       "love_key",     "love_letter",     "love_lock",         "love_present",      "love_rip",
                       "love_rose",    "love_strawberry", "love_sweets_brown", "love_sweets_pink",  "love_petal",
                       "love_balloon", "love_bouquet",    "love_bear",         "love_ring",         "love_cake_1",
                       "love_cake_2",  "love_cake_3",     "love_heart_angel",  "love_heart_devil",  "love_present_big",
                       "love_arrow",   "love_bow",        "love_chocolate",    "love_letter_open"});
    return list;
}

// Several entries of a genre may share a type, such as the six WALL entries or the three BOX ones
// under SHAPES; here they differ only in icon and place in the list. As the map is filled by a
// dynamic initialiser, static initialisers in other source files must not call
// getObjectInformations, since the map may not be built yet.
const std::map<craft::genre::Type, List> GENRES {
    {craft::genre::SHAPES,
     {{"builder_symbol_circle.png", object::CIRCLE},
      {"builder_symbol_triangle.png", object::TRIANGLE},
      {"builder_symbol_square.png", object::BOX},
      {"builder_symbol_rectangle.png", object::BOX},
      {"builder_symbol_rectangle_V.png", object::BOX},
      {"builder_symbol_curve.png", object::SPLINE},
      {"builder_symbol_curve_rounded.png", object::SPLINE}}},
    {craft::genre::DYNAMIC_SHAPES,
     {{"builder_symbol_circle_dynamic.png", object::DYNAMIC_CIRCLE},
      {"builder_symbol_triangle_dynamic.png", object::DYNAMIC_TRIANGLE},
      {"builder_symbol_square_dynamic.png", object::DYNAMIC_BOX},
      {"builder_symbol_rectable_dynamic.png", object::DYNAMIC_BOX},
      {"builder_symbol_rectable_V_dynamic.png", object::DYNAMIC_BOX}}},
    {craft::genre::GIMMICKS,
     {{"builder_symbol_beltconveyor_right_slow.png", object::BELT_CONVEYOR},
      {"builder_symbol_beltconveyor_right_normal.png", object::BELT_CONVEYOR},
      {"builder_symbol_beltconveyor_right_fast.png", object::BELT_CONVEYOR},
      {"builder_symbol_beltconveyor_left_slow.png", object::BELT_CONVEYOR},
      {"builder_symbol_beltconveyor_left_normal.png", object::BELT_CONVEYOR},
      {"builder_symbol_beltconveyor_left_fast.png", object::BELT_CONVEYOR},
      {"builder_symbol_canttoucharea.png", object::CANT_TOUCH_AREA},
      {"builder_symbols_laser.png", object::LASER},
      {"builder_symbols_switch.png", object::SWITCH},
      {"builder_symbols_rotatefloor.png", object::ROTATE_FLOOR},
      {"builder_symbols_fadeout_1s.png", object::FADE_OUT_OBJECT},
      {"builder_symbols_fadeout_2s.png", object::FADE_OUT_OBJECT},
      {"builder_symbols_fadeout_3s.png", object::FADE_OUT_OBJECT}}},
    {craft::genre::WALLS,
     {{"builder_symbols_wall_bottom.png", object::WALL},
      {"builder_symbols_wall_left_bottom.png", object::WALL},
      {"builder_symbols_wall_right_bottom.png", object::WALL},
      {"builder_symbols_wall_right_left_bottom.png", object::WALL},
      {"builder_symbols_wall_all.png", object::WALL},
      {"builder_symbols_wall_none.png", object::WALL}}},
    {craft::genre::CHRISTMAS, christmas()},
    {craft::genre::JAPAN, japan()},
    {craft::genre::LOVE, love()},
};

} // namespace

const GenreInformation::List& GenreInformation::getObjectInformations(craft::genre::Type genre)
{
    // The function returns a reference, so a genre without a list, such as NONE, needs an empty
    // list that outlives the call. Callers can keep the reference while the program runs, because
    // neither this list nor the map changes.
    static const List empty;
    const auto found = GENRES.find(genre);
    return found == GENRES.end() ? empty : found->second;
}
