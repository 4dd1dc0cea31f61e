#pragma once

#include <string>

namespace sprite {

// Sprite-sheet kinds. NONE stands for no sheet. PEN and PEN_THUMB take a pen
// category number, FESTIVAL a festival name and LOGO* a language code.
enum Type : int {
    ANDROIDS = 0,
    BUILDER = 1,
    BUILDER_PLAY = 2,
    BUILDER_POPUP = 3,
    BUILDER_SELECT = 4,
    BUILDER_SYMBOLS = 5,
    PEN = 6,
    PEN_THUMB = 7,
    COMMON = 8,
    COUNTRIES = 9,
    FESTIVAL = 10,
    FESTIVAL_COMMON = 11,
    GAME_RESULT_SCENE = 12,
    GAME_SCENE = 13,
    GIMMICKS = 14,
    HOME_SCENE = 15,
    LOGO = 16,
    LOGO2 = 17,
    LOGO3 = 18,
    LOGO4 = 19,
    OBJECTS = 20,
    OPENING_ANDROID = 21,
    POPUP = 22,
    PEN_HINT = 23,
    PICTURE = 24,
    SHARE = 25,
    SPLASH_SCENE = 26,
    STAGE_INFO = 27,
    TITLE_SCENE = 28,
    TUTORIAL = 29,
    TUTORIAL2 = 30,
    TUTORIAL3 = 31,
    UI = 32,
    NONE = 33,
};

// The sheet description file: the base name and ".plist", placeholders kept; empty outside the table.
std::string plistNameFromType(Type type);

} // namespace sprite
