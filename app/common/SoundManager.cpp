/*
 * Turns typed sounds into cue names for the core manager and remembers the play id of the latest
 * play of each effect type, so that it can be paused, resumed or stopped by type. The single
 * instance also installs itself as the core manager's instance. The ids live outside the object
 * and are cleared when it is destroyed.
 */
#include "app/common/SoundManager.h"

#include "app/common/UserDefaultUtil.h"

#include <map>

namespace {

// The play id of the latest play of each effect type.
std::map<Sound::SE::Type, unsigned int>& playIds()
{
    static std::map<Sound::SE::Type, unsigned int> ids;
    return ids;
}

template <typename Action>
void onLatestPlay(Sound::SE::Type type, Action action)
{
    const auto found = playIds().find(type);
    if (found != playIds().end()) {
        action(found->second);
    }
}

} // namespace

SoundManager* SoundManager::manager = nullptr;

SoundManager* SoundManager::getInstance()
{
    if (manager == nullptr) {
        manager = new SoundManager();
        // The earlier core manager is deleted before its pointer is overwritten, or it would leak;
        // deleting null does nothing.
        delete zf::core::SoundManager::manager;
        zf::core::SoundManager::manager = manager;
    }
    return manager;
}

void SoundManager::destroyInstance()
{
    // The core pointer is cleared only while it points at this manager, so it neither dangles nor
    // drops another one.
    if (zf::core::SoundManager::manager == manager) {
        zf::core::SoundManager::manager = nullptr;
    }
    delete manager;
    manager = nullptr;
    playIds().clear();
}

SoundManager::SoundManager()
{
    setBGMVolume(UserDefaultUtil::getBoolForKey(user_default::Key::BGM_ENABLED) ? 1.0f : 0.0f);
    setSEVolume(UserDefaultUtil::getBoolForKey(user_default::Key::SE_ENABLED) ? 1.0f : 0.0f);
}

void SoundManager::initialize()
{
    switchEngine(zf::core::SoundEngine::Type::CRICKET);
    loadBank(SOUND_BANK);
    preloadBGM(Sound::BGM::MAIN);
    preloadSE(Sound::SE::TRANSITION);
}

void SoundManager::preloadBGM(Sound::BGM::Type type)
{
    preloadBGM(Sound::BGM::stringFromType(type));
}

void SoundManager::playBGM(Sound::BGM::Type type)
{
    playBGM(Sound::BGM::stringFromType(type));
}

void SoundManager::preloadSE(Sound::SE::Type type)
{
    preloadSE(Sound::SE::stringFromType(type));
}

void SoundManager::playSE(Sound::SE::Type type)
{
    // Only the newest play stays reachable by type; an earlier one still sounding can no longer be
    // paused or stopped this way.
    playIds().erase(type);
    playIds()[type] = playSE(Sound::SE::stringFromType(type), false);
}

void SoundManager::pauseSE(Sound::SE::Type type)
{
    // The id is an unsigned int, which does not convert to the enum, so the call cannot come back
    // to this overload.
    onLatestPlay(type, [this](unsigned int id) { pauseSE(id); });
}

void SoundManager::resumeSE(Sound::SE::Type type)
{
    onLatestPlay(type, [this](unsigned int id) { resumeSE(id); });
}

void SoundManager::stopSE(Sound::SE::Type type)
{
    onLatestPlay(type, [this](unsigned int id) { stopSE(id); });
}
