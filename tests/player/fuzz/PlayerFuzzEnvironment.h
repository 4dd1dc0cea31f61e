#pragma once

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"

#include <cstddef>
#include <cstdint>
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

// Hands the input to the reader as an answer's body, then as that body enciphered the
// way the game's web service sends it, and drains what the readers autoreleased.
inline void readAsPlainAndEncipheredAnswer(const std::uint8_t* data, std::size_t size,
                                           void (*readAnswer)(const std::string& body))
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    readAnswer(text);
    readAnswer(cipher::create(cipher::Type::SERVICE)->encrypt(text));
    platform::AutoreleasePool::getInstance().drain();
}
