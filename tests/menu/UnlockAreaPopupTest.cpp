/*
 * Opens the popup that celebrates a newly unlocked area and checks its contents, its timed
 * animation and the ways out of it. Cleared stages are set in the level manager before the popup
 * is created, the popup is opened through the popup manager, and runFor then moves the animation
 * along. Stamp sounds are counted from the calls logged on the Java side, so the sound engine has
 * to be switched and the effect loaded before the popup opens.
 */
#include "menu/UnlockAreaPopup.h"

#include "app/common/SoundManager.h"
#include "game/area/LevelManager.h"
#include "menu/StageRect.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class UnlockAreaPopupTest : public menu_test::MenuFixture {
protected:
    // The sound manager is a singleton, so the engine chosen by loadStamp would carry over into
    // later tests unless it is put back here.
    void TearDown() override
    {
        SoundManager::getInstance()->switchEngine(zf::core::SoundEngine::Type::BUILTIN);
        MenuFixture::TearDown();
    }

    // Looks two levels down, rect to face to label, and returns the first label's text. Without a
    // label the result is empty, which matches no expected number.
    static std::string numberOf(StageRect* rect)
    {
        for (platform::Node* face : rect->getChildren()) {
            for (platform::Node* child : face->getChildren()) {
                if (auto* label = dynamic_cast<platform::Label*>(child)) {
                    return label->getString();
                }
            }
        }
        return "";
    }

    // The hub keeps the stamp loaded; the effects go to the Java side's sound bank.
    static void loadStamp()
    {
        SoundManager* sound = SoundManager::getInstance();
        sound->switchEngine(zf::core::SoundEngine::Type::CRICKET);
        sound->preloadSE(Sound::SE::STAMP);
    }

    // Counts the logged calls whose description contains the effect's name as the first argument.
    // The searched text stops after the closing quote of the name, so the remaining arguments do
    // not affect the match.
    int stamps() const
    {
        int count = 0;
        for (const auto& entry : javaSide->registry().getCalls("jp/co/zofarin/libzfcore/sound/CricketSoundManager")) {
            count += entry.describe().find("playSE(\"se_stamp\"") != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(UnlockAreaPopupTest, OnlyAnAreaWithOneBeforeItIsCelebrated)
{
    // Area 0 has no area before it, and 43 and -1 lie outside the accepted range; 1 and 42 are its
    // two ends.
    for (int area : {0, 43, -1}) {
        EXPECT_EQ(UnlockAreaPopup::create(area, nullptr), nullptr) << area;
    }
    for (int area : {1, 42}) {
        EXPECT_NE(UnlockAreaPopup::create(area, nullptr), nullptr) << area;
    }
}

TEST_F(UnlockAreaPopupTest, TheClearedStagesBeforeStampTheirBadgesAndTheLockGoesAtOneSecond)
{
    // The first, a middle and the last of the twelve stages of area 0, the area before the one
    // being unlocked. An index shifted by one would show up at either end.
    for (int stage : {0, 3, 11}) {
        LevelManager::getInstance()->setLevelCleared(stage::Information(0, stage));
    }
    loadStamp();
    UnlockAreaPopup* popup = UnlockAreaPopup::create(1, nullptr);
    ASSERT_NE(popup, nullptr);
    const auto& previous = popup->getPreviousAreaRects();
    ASSERT_EQ(previous.size(), 12u);
    for (std::size_t i = 0; i < previous.size(); ++i) {
        EXPECT_EQ(numberOf(previous[i]), std::to_string(i + 1));
    }
    // The first and last rects pin the layout's extent: 215 across and 168 down.
    EXPECT_EQ(previous[0]->getPosition(), platform::Vec2(72.5f, 204.0f));
    EXPECT_EQ(previous[11]->getPosition(), platform::Vec2(287.5f, 36.0f));
    platform::Sprite* lock = popup->getLockIcon();
    platform::LayerColor* cover = popup->getCover();
    ASSERT_NE(lock, nullptr);
    // The animation detaches the lock and the cover from their parents. The extra references keep
    // both alive so that getParent can still be read afterwards; they are given back at the end.
    lock->retain();
    cover->retain();
    popups()->open(popup, nullptr);
    // 0.9 s stops just short of the one-second mark, and another 0.8 s brings the total to 1.7 s,
    // enough for the stamps, the jump and the fade to finish.
    runFor(0.9f);
    EXPECT_EQ(lock->getParent(), cover) << "still locked before 1 s";
    runFor(0.8f);
    for (std::size_t i = 0; i < previous.size(); ++i) {
        const bool cleared = i == 0 || i == 3 || i == 11;
        EXPECT_EQ(previous[i]->getBadge()->getOpacity(), cleared ? 255 : 0) << i;
    }
    EXPECT_EQ(stamps(), 3) << "one stamp a cleared stage";
    EXPECT_EQ(lock->getParent(), nullptr) << "the lock jumped off";
    EXPECT_EQ(cover->getParent(), nullptr) << "the dimming faded";
    lock->release();
    cover->release();
}

TEST_F(UnlockAreaPopupTest, OkCloseAndBackCloseThePopupAndCallBackOnce)
{
    const std::function<void(UnlockAreaPopup*)> ways[] = {
        [this](UnlockAreaPopup* popup) { press(popup->getOkButton()); },
        [this](UnlockAreaPopup* popup) { press(popup->getCloseButton()); },
        [](UnlockAreaPopup*) { EXPECT_TRUE(popups()->informAndroidBackKeyEvent()); },
    };
    // Each way out gets a new popup and its own counter, so a callback fired twice shows as 2
    // instead of being hidden in a total.
    for (const auto& leave : ways) {
        int calls = 0;
        UnlockAreaPopup* popup = UnlockAreaPopup::create(1, [&](platform::Ref*) { ++calls; });
        popups()->open(popup, nullptr);
        runFor(0.5f);
        leave(popup);
        runFor(0.5f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(topPopup<UnlockAreaPopup>(), nullptr);
    }
}

} // namespace
