#pragma once

#include "core/Uncopyable.h"
#include "core/sound/SoundEngine.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace zf {
namespace core {

// The one way to load and play music (BGM) and sound effects (SE). Loads are counted
// per name, so every holder can preload on entry and unload on exit without dropping
// what another holder still uses. Volumes run from 0.0 to 1.0 and are kept in the
// settings store. Names reach the engine with the base path in front. Engine thread only.
class CricketSoundEngine;

class SoundManager : private Uncopyable {
public:
    static constexpr const char* BGM_VOLUME_KEY = "zf_core_bgm_volume";
    static constexpr const char* SE_VOLUME_KEY = "zf_core_se_volume";

    // The process-wide manager: the one a subclass installed in `manager`, else one
    // made on first use.
    static SoundManager* getInstance();

    virtual ~SoundManager();

    virtual void preloadBGM(const std::string& name);
    // Unloads on the engine when the last load goes; surplus unloads are ignored.
    virtual void unloadBGM(const std::string& name);
    virtual void preloadSE(const std::string& name);
    virtual void unloadSE(const std::string& name);
    // Cricket engine only; the path is used as given.
    virtual void loadBank(const std::string& path);
    // Before the application leaves the foreground or an ad takes the sound, and after. Cricket engine only.
    virtual void stash();
    virtual void restore();
    virtual bool isBGMPlaying() const;
    // Only preloaded music plays; playing never preloads.
    virtual void playBGM(const std::string& name);
    virtual void pauseBGM();
    virtual void resumeBGM();
    virtual void stopBGM();
    // The play id; 0 when the effect is not preloaded.
    virtual unsigned int playSE(const std::string& name, bool loop);
    virtual void pauseSE(unsigned int id);
    virtual void resumeSE(unsigned int id);
    virtual void stopSE(unsigned int id);
    virtual void setBasePath(const std::string& path);
    virtual SoundEngine::Type getEngineType() const;
    // Keeps counts, volumes and music state; stops nothing and preloads nothing again.
    // Switching to the Cricket engine empties the base path (cues have bare names).
    // A kind without an engine keeps the current one.
    virtual void switchEngine(SoundEngine::Type type);
    virtual float getBGMVolume() const;
    // Also changes the volume of the music that is playing.
    virtual void setBGMVolume(float volume);
    virtual float getSEVolume() const;
    // Applies from the next playSE.
    virtual void setSEVolume(float volume);
    // Whether the volume setters write the store (not flushed). On at first.
    virtual void setAutoVolumeSaveEnabled(bool enabled);

protected:
    // Starts with the built-in engine, the base path "sounds/" and the stored volumes.
    SoundManager();

    // The process-wide instance. A subclass that installs itself deletes the one it replaces.
    static SoundManager* manager;

private:
    using Counts = std::unordered_map<std::string, std::int32_t>;

    void preload(Counts& counts, const std::string& name, void (SoundEngine::*enginePreload)(const std::string&));
    void unload(Counts& counts, const std::string& name, void (SoundEngine::*engineUnload)(const std::string&));
    static bool isLoaded(const Counts& counts, const std::string& name);
    CricketSoundEngine* cricketEngine() const;

    SoundEngine* _engine = nullptr;
    Counts _bgmCounts;
    Counts _seCounts;
    std::string _basePath = "sounds/";
    float _bgmVolume;
    float _seVolume;
    bool _saveVolumes = true;
    bool _bgmStarted = false;
    bool _bgmPlaying = false;
};

} // namespace core
} // namespace zf
