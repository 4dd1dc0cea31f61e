#pragma once

namespace platform {

class AudioMixer;

// Where mixed sound goes. A device pulls frames from the mixer at the mixer's rate.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts pulling from mixer, which outlives the device's use of it; false when
    // no output could be opened.
    virtual bool open(AudioMixer& mixer) = 0;
    virtual void close() = 0;
};

} // namespace platform
