#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Mixes the playing voices into interleaved stereo float frames. The engine
// thread changes voices while the output device pulls frames from its own
// thread; every member locks.
class AudioMixer {
public:
    enum class VoiceState { STOPPED, PLAYING, PAUSED };

    struct VoiceSettings {
        bool loop = false;
        // Playback-rate factor; values that are not positive play at 1.
        float pitch = 1.0f;
        // -1 is left only, 1 right only.
        float pan = 0.0f;
        float gain = 1.0f;
    };

    explicit AudioMixer(int outputSampleRate);

    int getOutputSampleRate() const { return _outputSampleRate; }

    // Starts a voice in a volume group and returns its id (never 0).
    int play(std::shared_ptr<const AudioClip> clip, int group, const VoiceSettings& settings);
    void stop(int voice);
    void stopAll();
    void pause(int voice);
    void resume(int voice);
    // Finished and stopped voices are STOPPED.
    VoiceState getState(int voice) const;
    std::size_t getActiveVoiceCount() const;

    // Volume factor, 0 to 1, of every voice of a group; 1 until set.
    void setGroupVolume(int group, float volume);

    // Writes frames × 2 floats; voices that reach their end without looping are removed.
    void mix(float* output, std::size_t frames);

private:
    struct Voice {
        int id;
        int group;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position;
        bool paused;
    };

    Voice* findLocked(int voice);
    const Voice* findLocked(int voice) const;
    float groupVolumeLocked(int group) const;
    // Adds one voice to the output; false when it ran out.
    bool mixVoiceLocked(Voice& voice, float* output, std::size_t frames) const;

    const int _outputSampleRate;
    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<float> _groupVolumes;
    int _nextId = 1;
};

} // namespace platform
