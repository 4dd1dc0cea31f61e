#pragma once

#include "app/common/LocalizeManager.h"
#include "app/common/SoundManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "tests/core/JavaSideFixture.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/ScratchPath.h"

#include <filesystem>
#include <string>

// The desktop Java side, a fresh settings store in a writable folder of the running
// test alone, a stopped clock in a fixed time zone, and the sound manager and string
// table as a new start of the program makes them.
class AppFixture : public JavaSideFixture {
protected:
    static constexpr std::time_t START_TIME = 1700000000; // 2023-11-14 22:13:20 UTC

    void SetUp() override
    {
        writablePath = scratchPathForTest("app");
        emptyScratchFolder(writablePath);
        platform::FileUtils::getInstance()->setWritablePath(writablePath.string() + "/");
        platform::UserDefault::destroyInstance();
        SoundManager::destroyInstance();
        LocalizeManager::destroyInstance();
        platform::Clock::setTimeZone("UTC");
        platform::Clock::setTime(START_TIME);
    }
    void TearDown() override
    {
        platform::UserDefault::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        platform::Clock::useSystemClock();
    }

    // The store as the next start of the program reads it from its file.
    platform::UserDefault* restartStore()
    {
        platform::UserDefault::destroyInstance();
        return platform::UserDefault::getInstance();
    }

    std::filesystem::path writablePath;
};
