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
    PenShopFixture() : WidgetFixture({"popup", "pen_hint"}) {}

    void SetUp() override
    {
        WidgetFixture::SetUp();
        platform::UserDefault::destroyInstance();
        platform::AndroidLog::getInstance().setStderrEnabled(false);
        javaSide.install();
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
        WidgetFixture::TearDown();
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
};
