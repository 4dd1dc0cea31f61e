#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "player/data/UserDataManager.h"
#include "tests/platform/scene/SceneTestSupport.h"
#include "tests/support/TestResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace player_test {

constexpr const char* GAME_SERVICES = "jp/co/zofarin/libzfcore/google/GooglePlayGameServicesUtils";

// A Java side of its own, the build's resources, a writable folder and settings store
// named after the test, and the keeper back at a new player's state with no transaction open.
class PlayerFixture : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        audio = std::make_unique<platform::AudioEngine>();
        javaSide = std::make_unique<platform::JavaStandIns>(audio.get());
        javaSide->install();

        writableDir = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        // Files left by an earlier run, such as backups, would otherwise be counted by tests that
        // list this folder.
        std::filesystem::remove_all(writableDir);
        std::filesystem::create_directories(writableDir);
        files()->setWritablePath(writableDir);
        platform::UserDefault::destroyInstance();
        useTestResources();

        manager = UserDataManager::getInstance();
        // Set by hand because a restore leaves the pen lists alone when the stored text does not
        // carry them.
        manager->setPenPossession({1, 0, 0});
        manager->setPenAvailable({1, 0, 0});
        manager->restoreUserData();
        manager->setBanned(false);
        manager->setPicTexture(nullptr);
        // Closes a transaction that the setters above may have opened. The log is cleared after
        // it, so tests count only their own calls.
        manager->saveUserData();
        javaSide->registry().clearLog();
    }

    void TearDown() override
    {
        files()->setSearchPaths({});
        platform::UserDefault::destroyInstance();
        javaSide.reset();
        audio.reset();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
        DirectorFixture::TearDown();
    }

    static platform::FileUtils* files() { return platform::FileUtils::getInstance(); }

    // The calls of one method of the saved-games service, in order.
    std::vector<platform::JavaLogEntry> callsOf(const std::string& method) const
    {
        std::vector<platform::JavaLogEntry> calls;
        for (const auto& entry : javaSide->registry().getCalls(GAME_SERVICES)) {
            if (entry.method == method) {
                calls.push_back(entry);
            }
        }
        return calls;
    }

    // A slot never written and a slot holding empty text both read as "" here.
    std::string slot() const { return javaSide->gameServices().getSavedData(UserDataManager::saveKey).value_or(""); }

    std::unique_ptr<platform::AudioEngine> audio;
    std::unique_ptr<platform::JavaStandIns> javaSide;
    std::string writableDir;
    UserDataManager* manager = nullptr;
};

} // namespace player_test
