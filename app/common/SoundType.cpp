/*
 * Maps music and effect types to cue names through tables built on first use. An effect name also
 * depends on the engine and the platform at the moment of the call, so a name fetched before an
 * engine switch may not fit afterwards. Music names stay the same under each engine.
 */
#include "app/common/SoundType.h"

#include "core/sound/SoundManager.h"
#include "platform/scene/Director.h"

#include <map>

namespace {

constexpr const char* OGG_EXTENSION = ".ogg";
constexpr const char* CAF_EXTENSION = ".caf";

// The engine's target platform numbers.
constexpr int PLATFORM_ANDROID = 3;
constexpr int PLATFORM_IPHONE = 4;
constexpr int PLATFORM_IPAD = 5;

// Uses find because the table is const and a missing key must not add an entry.
template <typename Key>
std::string lookup(const std::map<Key, std::string>& table, Key key)
{
    const auto found = table.find(key);
    return found != table.end() ? found->second : std::string();
}

} // namespace

namespace Sound {

std::string BGM::stringFromType(Type type)
{
    static const std::map<Type, std::string> table = {{MAIN, "main"}};
    return lookup(table, type);
}

std::string SE::stringFromType(Type type)
{
    // COIN and GET_COIN give the same cue, yet they remain separate types, so SoundManager keeps a
    // latest play for each.
    static const std::map<Type, std::string> table = {
        {BALL_APPEAR, "se_ball_appear"},
        {CLEAR, "se_clear"},
        {GAMEOVER, "se_gameover"},
        {BRUSH, "se_brush"},
        {JAPANESE_CALIGRAPHY, "se_japanese_caligraphy"},
        {CLEAR_BADGE, "se_clear_badge"},
        {CLOSE, "se_close"},
        {COLORED_PENCIL, "se_colored_pencil"},
        {CONDIMENT, "se_condiment"},
        {CRAYON, "se_crayon"},
        {DECORATION, "se_decoration"},
        {FAILURE_BADGE, "se_failure_badge"},
        {FEATHER, "se_feather"},
        {FOUNTAIN, "se_fountain"},
        {COIN, "se_coin"},
        {HIGHLIGHTER, "se_highlighter"},
        {LASER, "se_laser"},
        {LIPSTICK, "se_lipstick"},
        {MARKER, "se_marker"},
        {MECHANICALPENCIL, "se_mechanicalpencil"},
        {OIL, "se_oil"},
        {OPEN, "se_open"},
        {PEN, "se_pen"},
        {PENCIL, "se_pencil"},
        {PUFFY, "se_puffy"},
        {RAINBOW, "se_rainbow"},
        {ROLLER, "se_roller"},
        {SELECT, "se_select"},
        {SLIDE, "se_slide"},
        {STAMP, "se_stamp"},
        {STAR, "se_star"},
        {SUNFLOWER, "se_sunflower"},
        {TICK, "se_tick"},
        {TRANSITION, "se_transition"},
        {UMBRELLA, "se_umbrella"},
        {GET_COIN, "se_coin"},
        {WATERCOLOR, "se_watercolor"},
    };
    std::string name = lookup(table, type);
    // Leaves before an extension is added; otherwise an unknown type would give ".ogg" or ".caf"
    // and no longer test as empty.
    if (name.empty()) {
        return name;
    }
    // PEN gives "se_pen.ogg" on Android and "se_pen.caf" on an iPad with the built-in engine, but
    // plain "se_pen" with another engine or platform.
    if (zf::core::SoundManager::getInstance()->getEngineType() == zf::core::SoundEngine::Type::BUILTIN) {
        const int platform = platform::Director::getInstance()->getTargetPlatform();
        if (platform == PLATFORM_ANDROID) {
            name += OGG_EXTENSION;
        } else if (platform == PLATFORM_IPHONE || platform == PLATFORM_IPAD) {
            name += CAF_EXTENSION;
        }
    }
    return name;
}

SE::Type SE::getSoundType(int kind)
{
    // Kinds start at 1, so 0, negative numbers and 6 or more take the same fallback as kind 1.
    static const std::map<int, Type> table = {
        {1, PENCIL}, {2, MECHANICALPENCIL}, {3, PEN}, {4, COLORED_PENCIL}, {5, CRAYON},
    };
    const auto found = table.find(kind);
    return found != table.end() ? found->second : PENCIL;
}

} // namespace Sound
