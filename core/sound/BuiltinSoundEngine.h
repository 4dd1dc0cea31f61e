#pragma once

#include "core/sound/SoundEngine.h"

#include <optional>

namespace zf {
namespace core {

// Plays sound files through the engine's built-in audio; music always loops.
class BuiltinSoundEngine : public SoundEngine {
public:
    static BuiltinSoundEngine* create();

    bool init() override;

    void preloadBGM(const std::string& path) override;
    // Music data stays cached.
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
    BuiltinSoundEngine() = default;

    // The volumes last handed to the audio engine; none until the first one,
    // so the first play always sets its volume.
    std::optional<float> _appliedBGMVolume;
    std::optional<float> _appliedSEVolume;
};

} // namespace core
} // namespace zf
