#pragma once

#include "app/common/SoundType.h"
#include "core/sound/SoundManager.h"

// The game's sound manager: the process-wide one, with volumes from the sound
// switches of the settings and typed operations over the cue tables.
class SoundManager : public zf::core::SoundManager {
public:
    static constexpr const char* SOUND_BANK = "res/sound/sound.ckb";

    // Replaces (and deletes) any core manager made earlier.
    static SoundManager* getInstance();
    // Deletes the process-wide manager and forgets the latest plays; the next getInstance
    // starts afresh with the built-in engine and the stored switches.
    static void destroyInstance();
    ~SoundManager() override = default;

    // The Cricket engine with the bank, and the music and transition sound kept loaded.
    void initialize();

    using zf::core::SoundManager::pauseSE;
    using zf::core::SoundManager::playBGM;
    using zf::core::SoundManager::playSE;
    using zf::core::SoundManager::preloadBGM;
    using zf::core::SoundManager::preloadSE;
    using zf::core::SoundManager::resumeSE;
    using zf::core::SoundManager::stopSE;

    void preloadBGM(Sound::BGM::Type type);
    void playBGM(Sound::BGM::Type type);
    void preloadSE(Sound::SE::Type type);
    // Plays once and keeps the play id as the type's latest.
    void playSE(Sound::SE::Type type);
    // On the latest play of the type; nothing when the type was never played.
    void pauseSE(Sound::SE::Type type);
    void resumeSE(Sound::SE::Type type);
    void stopSE(Sound::SE::Type type);

protected:
    SoundManager();

private:
    static SoundManager* manager;
};
