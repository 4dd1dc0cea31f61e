/*
 * Forwards music and effect calls to the shared platform audio engine. The volumes last applied
 * are remembered, so a play call sets the volume just when it differs.
 */
#include "core/sound/BuiltinSoundEngine.h"

#include "platform/audio/AudioEngine.h"

#include <new>

namespace zf {
namespace core {

namespace {

platform::AudioEngine* audio()
{
    return platform::AudioEngine::getInstance();
}

} // namespace

BuiltinSoundEngine* BuiltinSoundEngine::create()
{
    auto* engine = new (std::nothrow) BuiltinSoundEngine();
    return platform::autoreleaseIfInitialized(engine, engine != nullptr && engine->init());
}

bool BuiltinSoundEngine::init()
{
    return initWithType(Type::BUILTIN);
}

void BuiltinSoundEngine::preloadBGM(const std::string& path)
{
    audio()->preloadBackgroundMusic(path);
}

void BuiltinSoundEngine::unloadBGM(const std::string&) {}

void BuiltinSoundEngine::preloadSE(const std::string& path)
{
    audio()->preloadEffect(path);
}

void BuiltinSoundEngine::unloadSE(const std::string& path)
{
    audio()->unloadEffect(path);
}

void BuiltinSoundEngine::playBGM(const std::string& path, float volume)
{
    // An empty optional differs from any float, so the first play sets the volume. Plays at 0.5,
    // 0.5 and 0.8 reach the engine's volume setter on the first and third.
    if (_appliedBGMVolume != volume) {
        changePlayingBGMVolume(volume);
    }
    audio()->playBackgroundMusic(path, true);
}

void BuiltinSoundEngine::pauseBGM()
{
    audio()->pauseBackgroundMusic();
}

void BuiltinSoundEngine::resumeBGM()
{
    audio()->resumeBackgroundMusic();
}

void BuiltinSoundEngine::stopBGM()
{
    audio()->stopBackgroundMusic();
}

void BuiltinSoundEngine::changePlayingBGMVolume(float volume)
{
    // Recorded here so that direct changes and playBGM share one remembered value.
    _appliedBGMVolume = volume;
    audio()->setBackgroundMusicVolume(volume);
}

unsigned int BuiltinSoundEngine::playSE(const std::string& path, float volume, bool loop)
{
    if (_appliedSEVolume != volume) {
        _appliedSEVolume = volume;
        // This setter takes no effect id, so the volume is not tied to the one sound being
        // started.
        audio()->setEffectsVolume(volume);
    }
    const int id = audio()->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
    // Zero and negative results become 0; a plain cast would turn -1 into a huge id. Positive ids
    // survive the cast back to int in pauseSE, resumeSE and stopSE.
    return id > 0 ? static_cast<unsigned int>(id) : 0u;
}

void BuiltinSoundEngine::pauseSE(unsigned int id)
{
    audio()->pauseEffect(static_cast<int>(id));
}

void BuiltinSoundEngine::resumeSE(unsigned int id)
{
    audio()->resumeEffect(static_cast<int>(id));
}

void BuiltinSoundEngine::stopSE(unsigned int id)
{
    audio()->stopEffect(static_cast<int>(id));
}

} // namespace core
} // namespace zf
