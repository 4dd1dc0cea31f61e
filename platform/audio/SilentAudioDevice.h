#pragma once

#include "platform/audio/AudioDevice.h"

#include <vector>

namespace platform {

// Output for headless runs: plays nothing, but consumes mixed frames as time is
// advanced, so that voices start, end and loop as they would on a speaker.
class SilentAudioDevice : public AudioDevice {
public:
    bool open(AudioMixer& mixer) override;
    void close() override;

    // Mixes and discards the frames of the given span of time.
    void advance(double seconds);

private:
    AudioMixer* _mixer = nullptr;
    double _pendingFrames = 0.0;
    std::vector<float> _scratch;
};

} // namespace platform
