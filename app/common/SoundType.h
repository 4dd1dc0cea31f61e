#pragma once

#include <string>

// Music and sound-effect kinds and the cue names of the sound bank.
namespace Sound {

namespace BGM {

enum Type : int { MAIN = 0 };

// The cue name; empty for a type outside the table.
std::string stringFromType(Type type);

} // namespace BGM

namespace SE {

// 25 does not exist; 14 and 36 name the same cue.
enum Type : int {
    BALL_APPEAR = 0,
    CLEAR = 1,
    GAMEOVER = 2,
    BRUSH = 3,
    JAPANESE_CALIGRAPHY = 4,
    CLEAR_BADGE = 5,
    CLOSE = 6,
    COLORED_PENCIL = 7,
    CONDIMENT = 8,
    CRAYON = 9,
    DECORATION = 10,
    FAILURE_BADGE = 11,
    FEATHER = 12,
    FOUNTAIN = 13,
    COIN = 14,
    HIGHLIGHTER = 15,
    LASER = 16,
    LIPSTICK = 17,
    MARKER = 18,
    MECHANICALPENCIL = 19,
    OIL = 20,
    OPEN = 21,
    PEN = 22,
    PENCIL = 23,
    PUFFY = 24,
    RAINBOW = 26,
    ROLLER = 27,
    SELECT = 28,
    SLIDE = 29,
    STAMP = 30,
    STAR = 31,
    SUNFLOWER = 32,
    TICK = 33,
    TRANSITION = 34,
    UMBRELLA = 35,
    GET_COIN = 36,
    WATERCOLOR = 37,
};

// The cue name; with the built-in engine on Android ".ogg" is appended, on iPhone
// and iPad ".caf". Empty for a type outside the table.
std::string stringFromType(Type type);
// The effect of a pen's sound kind; PENCIL for an unknown kind.
Type getSoundType(int kind);

} // namespace SE

} // namespace Sound
