#pragma once

#include "core/sound/SoundEngine.h"

namespace zf {
namespace core {

// Plays cues of a sound bank through the Java side. Effects come with the bank, so
// effect preloads and unloads do nothing; looping music is the Java side's affair.
class CricketSoundEngine : public SoundEngine {
public:
    static CricketSoundEngine* create();

    ~CricketSoundEngine() override;

    bool init() override;

    void loadBank(const std::string& path);
    void unloadBank();
    // Before the application leaves the foreground or an ad takes the sound, and after.
    void stash();
    void restore();

    void preloadBGM(const std::string& path) override;
    void unloadBGM(const std::string& path) override;
    void preloadSE(const std::string& path) override;
    void unloadSE(const std::string& path) override;
    void playBGM(const std::string& path, float volume) override;
    void pauseBGM() override;
    void resumeBGM() override;
    void stopBGM() override;
    void changePlayingBGMVolume(float volume) override;
    unsigned int playSE(const std::string& path, float volume, bool loop) override;
    void pauseSE(unsigned int id) override;
    void resumeSE(unsigned int id) override;
    void stopSE(unsigned int id) override;

private:
    CricketSoundEngine();
};

} // namespace core
} // namespace zf
