/*
 * Finds the base name of a sheet kind in a table and appends the extension. Names with "%d" or
 * "%s" are patterns, not files: SpriteFrameManager fills them before loading.
 */
#include "app/common/SpriteType.h"

#include <map>

namespace sprite {

std::string plistNameFromType(Type type)
{
    // Built on the first call and then shared. Each kind except NONE has a row, and a new kind
    // needs one too, or its name comes out empty.
    static const std::map<Type, std::string> baseNames = {
        {ANDROIDS, "androids"},
        {BUILDER, "builder"},
        {BUILDER_PLAY, "builder_play"},
        {BUILDER_POPUP, "builder_popup"},
        {BUILDER_SELECT, "builder_select"},
        {BUILDER_SYMBOLS, "builder_symbols"},
        {PEN, "category%d_pen"},
        {PEN_THUMB, "category%d_thumb"},
        {COMMON, "common"},
        {COUNTRIES, "countries"},
        {FESTIVAL, "festival_%s"},
        {FESTIVAL_COMMON, "festival_common"},
        {GAME_RESULT_SCENE, "game_result_scene"},
        {GAME_SCENE, "game_scene"},
        {GIMMICKS, "gimmicks"},
        {HOME_SCENE, "home_scene"},
        {LOGO, "logo_%s"},
        {LOGO2, "logo_%s2"},
        {LOGO3, "logo_%s3"},
        {LOGO4, "logo_%s4"},
        {OBJECTS, "objects"},
        {OPENING_ANDROID, "opening_android"},
        {POPUP, "popup"},
        {PEN_HINT, "pen_hint"},
        {PICTURE, "picture"},
        {SHARE, "share"},
        {SPLASH_SCENE, "splash_scene"},
        {STAGE_INFO, "stage_info"},
        {TITLE_SCENE, "title_scene"},
        {TUTORIAL, "tutorial"},
        {TUTORIAL2, "tutorial2"},
        {TUTORIAL3, "tutorial3"},
        {UI, "ui"},
    };
    const auto found = baseNames.find(type);
    // The extension is added only to a name that was found, so callers can test for empty.
    return found != baseNames.end() ? found->second + ".plist" : std::string();
}

} // namespace sprite
