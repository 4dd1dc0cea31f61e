#pragma once

#include "core/web/NetworkManager.h"
#include "game/area/LevelManager.h"
#include "platform/storage/Clock.h"
#include "service/cloud/AWSUtil.h"
#include "service/cloud/StorageHost.h"
#include "service/status/StatusManager.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/GameSheets.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestWebService.h"
#include "tools/game_service/StorageRoutes.h"

#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace service_test {

// The player fixture with the sheets the start-up loads, on a stopped clock in a fixed time
// zone, with no status file kept, a network manager bound to this test's Java side and the
// storage host on a loopback HTTPS server the game trusts.
class ServiceFixture : public player_test::PlayerFixture {
protected:
    static constexpr std::time_t START_TIME = 1700000000; // 2023-11-14 22:13:20 UTC

    void SetUp() override
    {
        platform::Clock::setTimeZone("Asia/Tokyo");
        platform::Clock::setTime(START_TIME);
        PlayerFixture::SetUp();
        sharedHeadlessContext(8, 8);
        sheets.holdStartUpSheets();
        StatusManager::destroyInstance();
        // Every test is an application of its own: its network notices come from its Java side.
        zf::core::NetworkManager::destroyInstance();
        pointStorageAtServer();
    }

    void TearDown() override
    {
        StatusManager::destroyInstance();
        StorageHost::pointAt("", "");
        sheets.release();
        PlayerFixture::TearDown();
        platform::Clock::useSystemClock();
    }

    // The first count story stages cleared, their areas playable.
    static void clearStoryStages(int count)
    {
        for (int i = 0; i < count; ++i) {
            LevelManager::getInstance()->setPlayable(i / 12);
            LevelManager::getInstance()->setLevelCleared(stage::Information(i / 12, i % 12));
        }
    }

    void pointStorageAtServer()
    {
        StorageHost::pointAt(storage.baseUrl(), test_support::TestWebService::pinnedCertificate() + ".crt");
    }

    std::size_t requestsOf(const std::string& path) const { return server.received(path).size(); }

    // Serves the status file and downloads it to the end.
    void downloadStatusFile(int status, const std::string& body)
    {
        storage.serveStatusFile(body, status);
        StatusManager::getInstance()->download();
        ASSERT_TRUE(runFramesUntil([] { return !StatusManager::getInstance()->isDownloading(); }));
    }

    // Lets the Java side answer and delivers its answers, also those a scene's next
    // action step hands on.
    void deliverAnswers()
    {
        javaSide->waitForJavaThread();
        runFrames(5);
    }

    // Runs frames until `done` holds; false when it still does not after 30 s.
    bool runFramesUntil(const std::function<bool()>& done)
    {
        return test_support::runFramesUntil(done, [this] { director->runFrame(platform::test::FRAME_DT); });
    }

    // The calls of one Java class, optionally of one method, in order.
    std::vector<platform::JavaLogEntry> callsOf(const std::string& classPath, const std::string& method) const
    {
        std::vector<platform::JavaLogEntry> calls;
        for (const auto& entry : javaSide->registry().getCalls(classPath)) {
            if (method.empty() || entry.method == method) {
                calls.push_back(entry);
            }
        }
        return calls;
    }

    test_support::TestWebService server;
    game_service::StorageRoutes storage {server, AWSUtil::S3_BUCKET};
    GameSheets sheets;
};

} // namespace service_test
