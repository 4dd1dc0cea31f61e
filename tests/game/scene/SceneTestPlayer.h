#pragma once

#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "player/data/UserDataManager.h"
#include "tests/platform/scene/SceneTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// A fresh director, a Java side of its own, a writable folder and settings store named
// after the running test, and the save data of a new player.
class SceneTestPlayer : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        DirectorFixture::SetUp();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        writableDir = scratchPathForTest("scene");
        emptyScratchFolder(writableDir);
        platform::FileUtils::getInstance()->setWritablePath(writableDir.string() + "/");
        resetPlayer();
    }

    void TearDown() override
    {
        platform::UserDefault::destroyInstance();
        javaSide.reset();
        audio.reset();
        DirectorFixture::TearDown();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
    }

    // An empty save slot and settings store, read back as a new player.
    void resetPlayer()
    {
        javaSide.reset();
        audio = std::make_unique<platform::AudioEngine>();
        javaSide = std::make_unique<platform::JavaStandIns>(audio.get());
        javaSide->install();
        platform::UserDefault::destroyInstance();
        std::filesystem::remove(writableDir / platform::UserDefault::kFileName);
        UserDataManager* manager = UserDataManager::getInstance();
        manager->setPenPossession({1, 0, 0});
        manager->setPenAvailable({1, 0, 0});
        manager->restoreUserData();
        manager->saveUserData();
    }

    std::filesystem::path writableDir;
    std::unique_ptr<platform::AudioEngine> audio;
    std::unique_ptr<platform::JavaStandIns> javaSide;
};
