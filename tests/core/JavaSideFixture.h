#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The desktop Java side (every stand-in) installed as the bridge's back end.
class JavaSideFixture : public ::testing::Test {
protected:
    static constexpr const char* LIB = "jp/co/zofarin/libzfcore/";

    JavaSideFixture()
    {
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        standIns.install();
    }
    ~JavaSideFixture() override { platform::AndroidLog::getInstance().setStderrEnabled(true); }

    // The calls that reached a class, e.g. "openUrl(\"https://a\")" for "util/DeviceUtils".
    std::vector<std::string> callsTo(const std::string& className)
    {
        std::vector<std::string> described;
        for (const auto& entry : standIns.registry().getCalls(LIB + className)) {
            const std::string text = entry.describe();
            described.push_back(text.substr(text.find('.') + 1));
        }
        return described;
    }

    // Makes the Java side answer nothing: no class or method can be found.
    void removeJavaSide() { platform::JavaBridge::setInstance(&emptyRegistry); }

    platform::AudioEngine audio;
    platform::JavaStandIns standIns {&audio};
    platform::JavaRegistry emptyRegistry;
};
