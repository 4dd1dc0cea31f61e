#pragma once

#include "app/popup/PopupManager.h"
#include "pen/PenFactory.h"
#include "platform/audio/AudioEngine.h"
#include "platform/bridge/AndroidLog.h"
#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/UserDefault.h"
#include "player/data/UserDataManager.h"
#include "tests/ui/WidgetFixture.h"

#include <string>

// The widgets' window with the popup, pen-hint and tutorial sheets, the pen catalogue, a
// Java side with a network and a reward video ready, and a new player.
class PenShopFixture : public WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        // Generated data files are found under the build's "res/", its sheets by their
        // "res/texture/" names, and the shaders in the sources, the widgets' resource root.
        platform::FileUtils::getInstance()->setSearchPaths({std::string(PLINKORA_RESOURCE_ROOT) + "/res/",
                                                            std::string(PLINKORA_RESOURCE_ROOT) + "/",
                                                            std::string(PLINKORA_SOURCE_DIR) + "/"});
        platform::UserDefault::destroyInstance();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        javaSide.install();
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        user = UserDataManager::getInstance();
        user->setPenPossession({1, 0, 0});
        user->setPenAvailable({1, 0, 0});
        user->restoreUserData();
        user->saveUserData();
    }

    void TearDown() override
    {
        PopupManager::getInstance()->closeAll();
        runFrames(2);
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        WidgetFixture::TearDown();
        platform::FileUtils::getInstance()->setSearchPaths({});
        platform::UserDefault::destroyInstance();
        platform::AndroidLog::getInstance().setStderrEnabled(true);
    }

    // Coins on top of what the player has, saved.
    void giveCoins(int coins)
    {
        user->addCoin(coins);
        user->saveUserData();
    }

    // The video's answer comes from the ad bridge a few frames later.
    // Also a video's answer, which the ad manager hands on in the scene's next action step.
    void deliverAnswers()
    {
        javaSide.waitForJavaThread();
        for (int frame = 0; frame < 6; ++frame) {
            director->runFrame(0.0f);
        }
    }

    template <typename T>
    static T* topPopup()
    {
        const auto& open = PopupManager::getInstance()->getOpenPopups();
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    static std::size_t openCount() { return PopupManager::getInstance()->getOpenPopups().size(); }

    platform::AudioEngine audio;
    platform::JavaStandIns javaSide {&audio};
    UserDataManager* user = nullptr;

private:
    static constexpr const char* SHEETS[] = {"popup", "pen_hint"};

    static std::string sheetPath(const char* sheet)
    {
        return std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet + ".plist";
    }
};
