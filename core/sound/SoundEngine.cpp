/*
 * Makes an engine from a table with one factory for each kind, so a new kind yields null until it
 * has an entry here.
 */
#include "core/sound/SoundEngine.h"

#include "core/sound/BuiltinSoundEngine.h"
#include "core/sound/CricketSoundEngine.h"

#include <map>

namespace zf {
namespace core {

SoundEngine* SoundEngine::createEngine(Type type)
{
    using Factory = SoundEngine* (*)();
    static const std::map<Type, Factory> factories = {
        {Type::BUILTIN, []() -> SoundEngine* { return BuiltinSoundEngine::create(); }},
        {Type::CRICKET, []() -> SoundEngine* { return CricketSoundEngine::create(); }},
    };
    const auto found = factories.find(type);
    return found != factories.end() ? found->second() : nullptr;
}

// Pure virtual, yet it needs this body because derived destructors call it.
SoundEngine::~SoundEngine() = default;

bool SoundEngine::initWithType(Type type)
{
    _type = type;
    return true;
}

} // namespace core
} // namespace zf
