#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

// With no sound device, whichever driver SDL tries, the console gets one line.
TEST(SdlAudioDevice, ANoDeviceRunSaysSoInOneLine)
{
    // A sound library configuration that defines no device at all.
    std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "no_device";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "asound.conf") << "\n";
    const std::string config = (folder / "asound.conf").string();
    setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
    for (const char* driver : {"alsa", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        AudioMixer mixer(48000);
        SdlAudioDevice device;
        testing::internal::CaptureStderr();
        bool opened = device.open(mixer);
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(opened);
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        EXPECT_NE(printed.find("no sound device"), std::string::npos) << printed;
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CONFIG_PATH");
}

} // namespace
} // namespace platform
