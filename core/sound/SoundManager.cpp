/*
 * Turns sound names into engine calls, gated by a load count per name: the engine loads at the
 * first preload and unloads at the last unload, and the play methods refuse a name whose count is
 * zero. Music and effects have separate counts but share one retained engine and one base path.
 * Pausing, resuming and live volume changes reach the engine only between playBGM and stopBGM.
 * Counts and music flags outlive a change of engine, so they describe the calls made here, not
 * what the new engine has loaded.
 */
#include "core/sound/SoundManager.h"

#include "core/sound/CricketSoundEngine.h"
#include "platform/storage/UserDefault.h"

namespace zf {
namespace core {

SoundManager* SoundManager::manager = nullptr;

namespace {

platform::UserDefault* store()
{
    return platform::UserDefault::getInstance();
}

} // namespace

SoundManager* SoundManager::getInstance()
{
    if (manager == nullptr) {
        manager = new SoundManager();
    }
    return manager;
}

SoundManager::SoundManager()
    : _engine(SoundEngine::createEngine(SoundEngine::Type::BUILTIN)),
      _bgmVolume(store()->getFloatForKey(BGM_VOLUME_KEY, 1.0f)), _seVolume(store()->getFloatForKey(SE_VOLUME_KEY, 1.0f))
{
    // The factory returns the engine autoreleased, so without this reference it would go when the
    // pool drains.
    _engine->retain();
}

SoundManager::~SoundManager()
{
    platform::safeRelease(_engine);
}

void SoundManager::preload(Counts& counts, const std::string& name,
                           void (SoundEngine::*enginePreload)(const std::string&))
{
    if (name.empty()) {
        return;
    }
    // A new name starts here at 0, so first loads and loads after a full unload take one path: two
    // preloads run 0, 1, 2 with one engine call, and two unloads run 1, 0 with one engine call at
    // 0.
    std::int32_t& count = counts[name];
    if (count <= 0) {
        (_engine->*enginePreload)(_basePath + name);
        count = 0;
    }
    ++count;
}

void SoundManager::unload(Counts& counts, const std::string& name,
                          void (SoundEngine::*engineUnload)(const std::string&))
{
    // An empty name is treated as not found, matching preload, which never counts it.
    const auto found = name.empty() ? counts.end() : counts.find(name);
    if (found == counts.end() || found->second <= 0) {
        return;
    }
    if (--found->second < 1) {
        (_engine->*engineUnload)(_basePath + name);
        found->second = 0;
    }
}

bool SoundManager::isLoaded(const Counts& counts, const std::string& name)
{
    const auto found = counts.find(name);
    return found != counts.end() && found->second > 0;
}

CricketSoundEngine* SoundManager::cricketEngine() const
{
    // Null while the built-in engine is in use, which turns loadBank, stash and restore into
    // no-ops.
    return dynamic_cast<CricketSoundEngine*>(_engine);
}

void SoundManager::preloadBGM(const std::string& name)
{
    preload(_bgmCounts, name, &SoundEngine::preloadBGM);
}

void SoundManager::unloadBGM(const std::string& name)
{
    unload(_bgmCounts, name, &SoundEngine::unloadBGM);
}

void SoundManager::preloadSE(const std::string& name)
{
    preload(_seCounts, name, &SoundEngine::preloadSE);
}

void SoundManager::unloadSE(const std::string& name)
{
    unload(_seCounts, name, &SoundEngine::unloadSE);
}

void SoundManager::loadBank(const std::string& path)
{
    if (CricketSoundEngine* cricket = cricketEngine(); cricket != nullptr && !path.empty()) {
        cricket->loadBank(path);
    }
}

void SoundManager::stash()
{
    if (CricketSoundEngine* cricket = cricketEngine()) {
        cricket->stash();
    }
}

void SoundManager::restore()
{
    if (CricketSoundEngine* cricket = cricketEngine()) {
        cricket->restore();
    }
}

bool SoundManager::isBGMPlaying() const
{
    return _bgmPlaying;
}

void SoundManager::playBGM(const std::string& name)
{
    if (!isLoaded(_bgmCounts, name)) {
        return;
    }
    // _bgmStarted stays set through a pause, so resumeBGM can tell paused music from stopped
    // music; _bgmPlaying does not.
    _bgmStarted = true;
    _bgmPlaying = true;
    _engine->playBGM(_basePath + name, _bgmVolume);
}

void SoundManager::pauseBGM()
{
    if (_bgmStarted) {
        _bgmPlaying = false;
        _engine->pauseBGM();
    }
}

void SoundManager::resumeBGM()
{
    if (_bgmStarted) {
        _bgmPlaying = true;
        _engine->resumeBGM();
    }
}

void SoundManager::stopBGM()
{
    _bgmStarted = false;
    _bgmPlaying = false;
    _engine->stopBGM();
}

unsigned int SoundManager::playSE(const std::string& name, bool loop)
{
    if (!isLoaded(_seCounts, name)) {
        return 0;
    }
    return _engine->playSE(_basePath + name, _seVolume, loop);
}

void SoundManager::pauseSE(unsigned int id)
{
    _engine->pauseSE(id);
}

void SoundManager::resumeSE(unsigned int id)
{
    _engine->resumeSE(id);
}

void SoundManager::stopSE(unsigned int id)
{
    _engine->stopSE(id);
}

void SoundManager::setBasePath(const std::string& path)
{
    _basePath = path;
}

SoundEngine::Type SoundManager::getEngineType() const
{
    return _engine->getType();
}

void SoundManager::switchEngine(SoundEngine::Type type)
{
    if (_engine->getType() == type) {
        return;
    }
    // Made before _engine is touched, so a null result can still be refused without losing the
    // current engine.
    SoundEngine* engine = SoundEngine::createEngine(type);
    if (engine == nullptr) {
        return;
    }
    platform::assignRetained(_engine, engine);
    if (type == SoundEngine::Type::CRICKET) {
        _basePath.clear();
    }
}

float SoundManager::getBGMVolume() const
{
    return _bgmVolume;
}

void SoundManager::setBGMVolume(float volume)
{
    _bgmVolume = volume;
    // Paused music counts as started, so the new volume is sent for it too.
    if (_bgmStarted) {
        _engine->changePlayingBGMVolume(volume);
    }
    if (_saveVolumes) {
        store()->setFloatForKey(BGM_VOLUME_KEY, volume);
    }
}

float SoundManager::getSEVolume() const
{
    return _seVolume;
}

void SoundManager::setSEVolume(float volume)
{
    _seVolume = volume;
    if (_saveVolumes) {
        store()->setFloatForKey(SE_VOLUME_KEY, volume);
    }
}

void SoundManager::setAutoVolumeSaveEnabled(bool enabled)
{
    // Turning this on writes nothing by itself; a volume set while it was off is stored only when
    // its setter runs again.
    _saveVolumes = enabled;
}

} // namespace core
} // namespace zf
