#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"

#include <filesystem>
#include <string>
#include <unistd.h>

// The Java side's stand-ins, a quiet log and a writable folder of this process, for the
// player's readers outside the gtest fixtures.
inline void setUpPlayerFuzzEnvironment()
{
    static platform::AudioEngine audio;
    static platform::JavaStandIns javaSide(&audio);
    javaSide.install();
    platform::AndroidLog::getInstance().setStderrEnabled(false);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("plinkora-player-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    platform::FileUtils::getInstance()->setWritablePath(folder.string());
}
