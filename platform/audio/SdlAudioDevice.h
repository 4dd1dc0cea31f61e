#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>

namespace platform {

// The sound card through SDL2's audio subsystem.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool open(AudioMixer& mixer) override;
    void close() override;

private:
    static void fill(void* mixer, std::uint8_t* stream, int length);

    std::uint32_t _device = 0;
};

} // namespace platform
