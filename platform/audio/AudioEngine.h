#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

// The engine's built-in audio: one background music and any number of sound
// effects, from Ogg Vorbis files found through FileUtils. Engine thread only.
// Until a device is set the output is silent.
class AudioEngine {
public:
    using PlayState = AudioMixer::VoiceState;

    static constexpr int kOutputSampleRate = 44100;

    static AudioEngine* getInstance();

    AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    // Sends the sound to device from now on; null or a device that fails to open
    // falls back to silence. Playing sounds carry on. False when device failed.
    bool setDevice(std::unique_ptr<AudioDevice> device);

    bool preloadBackgroundMusic(const std::string& path);
    // Replaces the current music, which restarts when it is the same file.
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Stops the music and keeps its decoded data for the next play.
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return _musicVolume; }
    PlayState getBackgroundMusicState() const;
    // The music playing or paused; "" when stopped.
    std::string getBackgroundMusicPath() const;

    bool preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    // Returns the effect's id, 0 when the file cannot be played.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(int effect);
    void resumeEffect(int effect);
    void stopEffect(int effect);
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    PlayState getEffectState(int effect) const;

    // Stops every sound, forgets every decoded file and restores full volumes.
    void reset();

private:
    enum Group { MUSIC = 0, EFFECTS = 1 };
    // Music is decoded as it plays, so that loading it costs no wait; effects at once,
    // as they are short and a damaged one is told at its load.
    enum class Decoding { AS_PLAYED, AT_ONCE };

    // A file decoded once stays as it was loaded, whichever way it is asked for again.
    std::shared_ptr<const AudioClip> load(const std::string& path, Decoding decoding);

    AudioMixer _mixer;
    std::unique_ptr<AudioDevice> _device;
    std::map<std::string, std::shared_ptr<const AudioClip>> _clips;
    std::string _musicPath;
    int _musicVoice = 0;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
};

} // namespace platform
