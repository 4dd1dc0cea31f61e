// Feeds arbitrary text to the reader of the desktop stand-ins' settings file: nothing may
// crash or hang, whether the text is refused or applied. Texts naming a log file are passed
// over: applied, they would create files wherever the fuzzer's text points.
#include "platform/audio/AudioEngine.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/bridge/PlatformSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find("log_file") != std::string::npos) {
        return 0;
    }
    platform::AudioEngine audio;
    platform::JavaStandIns standIns(&audio);
    platform::PlatformSettings::applyText(text, standIns);
    return 0;
}
