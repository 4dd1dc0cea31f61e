/*
 * Gives each localisation test its own folders, stored settings, storage server and fixed time, so
 * that fetches and cache ages can be predicted. SetUp points the process-wide paths, clock and
 * storage host at these, and TearDown resets the paths and the clock. Tests fill the storage or
 * the local files first and then call prepare, which starts the manager's asynchronous work and
 * runs frames until the callback has answered.
 */
#pragma once

#include "core/localize/LocalizeManager.h"
#include "core/localize/ServiceLocalizeRequest.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "tests/core/JavaSideFixture.h"
#include "tests/core/localize/LocalizeStorageServer.h"
#include "tests/platform/scene/SceneTestSupport.h"
#include "tests/support/ScratchPath.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

// A manager whose player language the test chooses.
class TestLocalizeManager : public zf::core::LocalizeManager {
public:
    TestLocalizeManager() = default;
    zf::core::Language::Type getLanguageType() const override { return playerLanguage; }
    // Tests switch the player's language by assigning this field, also between two loads of one
    // manager.
    zf::core::Language::Type playerLanguage = zf::core::Language::JAPANESE;
};

// A director to deliver answers, the desktop Java side, a loopback storage, local
// string files and a writable folder of the running test alone, and a stopped clock.
class LocalizeFixture : public platform::test::DirectorFixture {
protected:
    // Has ten digits like most file timestamps in the tests, which matters because the manager
    // compares them as text.
    static constexpr std::time_t START_TIME = 1700000000;

    void SetUp() override
    {
        DirectorFixture::SetUp();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        standIns.install();
        root = scratchPathForTest("localize");
        // Clears what an earlier run left, so that no old cache is read.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "resources" / "lang");
        std::filesystem::create_directories(root / "writable");
        platform::FileUtils::getInstance()->setWritablePath((root / "writable").string() + "/");
        platform::FileUtils::getInstance()->setSearchPaths({(root / "resources").string() + "/"});
        platform::UserDefault::destroyInstance();
        platform::Clock::setTime(START_TIME);
        zf::core::LocalizeManager::setBasePath("lang/");
        // Set again for each test, because each server binds its own port and a test may empty the
        // host.
        zf::core::ServiceLocalizeRequest::S3_HOST = storage.bucketUrl();
    }
    void TearDown() override
    {
        platform::UserDefault::destroyInstance();
        platform::Clock::useSystemClock();
        platform::FileUtils::getInstance()->setSearchPaths({});
        zf::core::LocalizeManager::setBasePath("");
        platform::AndroidLog::getInstance().setStderrEnabled(true);
        DirectorFixture::TearDown();
    }

    void writeLocalFile(const std::string& code, const std::string& content)
    {
        std::ofstream(root / "resources" / "lang" / (code + ".txt"), std::ios::binary) << content;
    }
    std::filesystem::path cacheFile(const std::string& name) const
    {
        // An empty name gives the cache folder itself, which tests use to create it.
        return root / "writable" / "Resources" / "lang" / name;
    }
    std::string readCacheFile(const std::string& name) const
    {
        // A missing file reads as an empty string.
        std::ifstream in(cacheFile(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs prepareForXRB and frames until its callback answers; nullopt when it never does.
    std::optional<bool> prepare(zf::core::LocalizeManager& manager)
    {
        std::optional<bool> answer;
        int calls = 0;
        // The 4 is the first part of the object keys asked for, as in "4/list.json". English is
        // the default language when the player's language is not listed.
        manager.prepareForXRB(4, zf::core::Language::ENGLISH, [&](bool result) {
            answer = result;
            ++calls;
        });
        // Uses the steady clock, because the platform clock is stopped and would never reach a
        // deadline.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            runFrames(1);
            // Lets the server thread run between frames.
            std::this_thread::yield();
        }
        // A few more frames show that no second answer follows.
        runFrames(3);
        EXPECT_LE(calls, 1);
        return answer;
    }

    platform::AudioEngine audio;
    platform::JavaStandIns standIns {&audio};
    LocalizeStorageServer storage;
    std::filesystem::path root;
};
