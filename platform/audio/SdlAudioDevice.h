#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <string>

namespace platform {

// The sound card through SDL2's audio subsystem. Without one, a single line says so.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool open(AudioMixer& mixer) override;
    void close() override;

private:
    // Empty when the device is open, else why not.
    std::string openDevice(AudioMixer& mixer);
    static void fill(void* mixer, std::uint8_t* stream, int length);

    std::uint32_t _device = 0;
};

} // namespace platform
