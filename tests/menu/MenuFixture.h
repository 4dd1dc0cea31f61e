#pragma once

#include "app/title/TitleSceneData.h"
#include "platform/bridge/VideoRecordingStandIn.h"
#include "platform/storage/Clock.h"
#include "platform/storage/UserDefault.h"
#include "tests/select/HubFixture.h"

#include <string>
#include <vector>

namespace menu_test {

// The hub fixture (sheets, strings, a running scene, a Java side) on a stopped clock,
// with the Java calls and touches the menu's popups are tested with.
class MenuFixture : public select_test::HubFixture {
protected:
    static constexpr std::time_t NOW = 1'800'000'000;
    static constexpr int DAY = 86400;
    static constexpr const char* DEVICE = "jp/co/zofarin/libzfcore/util/DeviceUtils";
    static constexpr const char* VIDEO = "jp/co/zofarin/libzfcore/video/EveryplayManager";

    void SetUp() override
    {
        HubFixture::SetUp();
        // The title scene the settings and the language restart at.
        sheets.hold(TitleSceneData::create()->getSpriteFramesFiles());
        platform::Clock::setTime(NOW);
    }

    void TearDown() override
    {
        platform::Clock::useSystemClock();
        HubFixture::TearDown();
    }

    // The first string argument of each call of the method on the class.
    std::vector<std::string> callsTo(const std::string& method, const char* className = DEVICE) const
    {
        std::vector<std::string> arguments;
        for (const auto& entry : javaSide->registry().getCalls(className)) {
            if (entry.method == method) {
                arguments.push_back(entry.arguments.empty() ? "" : entry.stringAt(0));
            }
        }
        return arguments;
    }

    void setVideoSupported(bool supported)
    {
        platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
        script.supported = supported;
        javaSide->video().setScript(script);
    }

    // The store as the next start of the program reads it from its file.
    static platform::UserDefault* restartedStore()
    {
        platform::UserDefault::destroyInstance();
        return platform::UserDefault::getInstance();
    }

    static platform::Vec2 onScreen(const platform::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

} // namespace menu_test
