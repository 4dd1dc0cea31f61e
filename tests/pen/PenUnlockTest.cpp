/*
 * Tests how counters and ownership make special pen categories available. UserDefaultUtil holds
 * the event counts and the player manager holds ownership; UnlockPenCategoryUtil reads both to
 * decide whether a trigger holds. Its executeCustomEvent unlocks the category with a popup and a
 * save, while checkSpecialCategoryAvailable returns the category number and opens no popup. The
 * trial's play counter is checked here as well. The tests raise counts step by step and watch
 * availability, open popups and recorded saveData calls.
 */
#include "pen/PenFactory.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "pen/shop/PenCategoryPopup.h"
#include "pen/trial/PenTrialData.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/localize/LabelUtils.h"
#include "game/area/LevelManager.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/storage/Clock.h"
#include "tests/pen/PenSheetFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using user_default::CustomEvent;

namespace {

// The pen catalogue with the sheets and font the category popups are drawn with.
class PenUnlockTest : public PenSheetFixture {
protected:
    void SetUp() override
    {
        // The base set-up provides the GL context and the running scene, so it goes before the
        // sheets and the font.
        PenSheetFixture::SetUp();
        for (const char* sheet : POPUP_SHEETS) {
            // A failed load ends the set-up here, and GoogleTest then skips the test body but
            // still runs TearDown.
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");
        // The daily share counter counts by the calendar: a fixed time keeps it on one day.
        platform::Clock::setTimeZone("UTC");
        // With the time held still, shares counted in one test cannot fall on two days, even when
        // the run crosses midnight.
        platform::Clock::setTime(1700000000);
    }
    void TearDown() override
    {
        // Popups close before the sheets they are drawn with are removed, and the base is torn
        // down last.
        PopupManager::getInstance()->closeAll();
        // The clock is shared by the whole process, so later tests would otherwise keep the fixed
        // time.
        platform::Clock::useSystemClock();
        for (const char* sheet : POPUP_SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        PenSheetFixture::TearDown();
    }

    static constexpr const char* POPUP_SHEETS[] = {"popup", "ui"};
    static std::string sheetPath(const char* sheet)
    {
        return std::string(PLINKORA_RESOURCE_ROOT) + "/res/texture/" + sheet + ".plist";
    }

    // Adds to whatever the counter already holds, one event at a time, so calls in the same test
    // accumulate.
    static void count(CustomEvent event, int times)
    {
        for (int i = 0; i < times; ++i) {
            UserDefaultUtil::increment(event);
        }
    }

    // The categories of the open category popups, bottom first.
    static std::vector<int> popups()
    {
        std::vector<int> categories;
        for (zf::core::Popup* popup : PopupManager::getInstance()->getOpenPopups()) {
            auto* categoryPopup = dynamic_cast<PenCategoryPopup*>(popup);
            // A popup of another type fails the test but does not stop it. The null check below
            // then keeps it from being dereferenced and leaves it out of the list.
            EXPECT_NE(categoryPopup, nullptr);
            if (categoryPopup != nullptr) {
                EXPECT_EQ(categoryPopup->getActionType(), PenCategoryPopup::ActionType::ACQUIRE);
                categories.push_back(categoryPopup->getCategory());
            }
        }
        return categories;
    }

    // Starts at 2 because the player already owns category 1, so own(6) means six owned in total.
    // Later calls with a higher number add to the earlier ones.
    void own(int categories) const
    {
        for (int category = 2; category <= categories; ++category) {
            manager->ownCategory(category);
        }
    }
};

TEST_F(PenUnlockTest, TrialFollowsThePlayCounter)
{
    struct Case {
        int plays;
        bool enabled;
        int left;
    };
    // The plays left are three minus those counted. Zero plays is the odd case: all three are
    // left, yet the trial is not enabled. It is on after one and two plays and off again at three.
    for (const Case& c : {Case {0, false, 3}, Case {1, true, 2}, Case {2, true, 1}, Case {3, false, 0}}) {
        // Each case starts its count afresh, otherwise the plays of earlier cases would add up.
        UserDefaultUtil::resetCountForPenTrial();
        for (int i = 0; i < c.plays; ++i) {
            UserDefaultUtil::incrementPlayCountForPenTrial();
        }
        const PenTrialData* trial = PenTrialData::create();
        EXPECT_EQ(trial->isEnabled(), c.enabled) << c.plays;
        EXPECT_EQ(trial->getCount(), c.left) << c.plays;
    }
}

TEST_F(PenUnlockTest, OwnershipTriggersCountEveryOwnedCategory)
{
    // More than six is strict: six owned do not satisfy it, seven do.
    own(6);
    EXPECT_FALSE(UnlockPenCategoryUtil::isFillCondition(pen::OWN_MORE_THAN_6));
    own(7);
    EXPECT_TRUE(UnlockPenCategoryUtil::isFillCondition(pen::OWN_MORE_THAN_6));
    EXPECT_FALSE(UnlockPenCategoryUtil::isFillCondition(pen::OWN_MORE_THAN_14));
    // Fifteen is the smallest number above 14.
    own(15);
    EXPECT_TRUE(UnlockPenCategoryUtil::isFillCondition(pen::OWN_MORE_THAN_14));

    // Possession is reset so that 7, 17 and 18 are owned just as the next lines add them. The
    // trigger needs all three: 7 and 17 together are not enough.
    manager->setPenPossession({1});
    manager->ownCategory(7);
    manager->ownCategory(17);
    EXPECT_FALSE(UnlockPenCategoryUtil::isFillCondition(pen::OWN_TRIO));
    manager->ownCategory(18);
    EXPECT_TRUE(UnlockPenCategoryUtil::isFillCondition(pen::OWN_TRIO));
}

TEST_F(PenUnlockTest, CounterTriggersHoldFromTheirThreshold)
{
    struct Case {
        pen::UnlockTriggerType trigger;
        CustomEvent event;
        int threshold;
    };
    // Each threshold is tested from both sides: for SHARE_10 nine shares do not hold and the tenth
    // does. Two triggers count videos, but on separate counters, with 10 for one and 20 for the
    // other.
    for (const Case& c : {Case {pen::SHARE_10, CustomEvent::SHARE_COUNT, 10},
                          Case {pen::WATCH_VIDEO_10, CustomEvent::WATCH_VIDEO_COUNT, 10},
                          Case {pen::CLEAR_IN_THE_AIR_5, CustomEvent::CLEARE_IN_THE_AIR, 5},
                          Case {pen::WATCH_VIDEO_AFTER_200, CustomEvent::WATCH_VIDEO_AFTER200, 20},
                          Case {pen::CLEAR_3_IN_A_ROW_AFTER_200, CustomEvent::CLEAR3INAROW_AFTER200, 3},
                          Case {pen::SHARE_5_IN_A_DAY_AFTER_200, CustomEvent::SHARE_5_IN_A_DAY_AFTER200, 5}}) {
        count(c.event, c.threshold - 1);
        EXPECT_FALSE(UnlockPenCategoryUtil::isFillCondition(c.trigger)) << c.trigger;
        count(c.event, 1);
        EXPECT_TRUE(UnlockPenCategoryUtil::isFillCondition(c.trigger)) << c.trigger;
    }
    // Plays are counted per stage, so they have to go to the one LevelManager reports as current.
    // 99 plays are too few, the hundredth is enough.
    const stage::Information current = LevelManager::getInstance()->getCurrentStageInformation();
    for (int play = 0; play < 99; ++play) {
        UserDefaultUtil::updatePlayCount(current);
    }
    EXPECT_FALSE(UnlockPenCategoryUtil::isFillCondition(pen::PLAY_ONE_STAGE_100));
    UserDefaultUtil::updatePlayCount(current);
    EXPECT_TRUE(UnlockPenCategoryUtil::isFillCondition(pen::PLAY_ONE_STAGE_100));

    // These values hold for no state reached here. They are checked last, when the counters above
    // already stand at their thresholds.
    for (const int trigger : {6, 11, -1}) {
        EXPECT_FALSE(UnlockPenCategoryUtil::isFillCondition(pen::UnlockTriggerType(trigger))) << trigger;
    }
}

TEST_F(PenUnlockTest, ShareUnlocksItsCategoryOnceWithOnePopupAndASave)
{
    count(CustomEvent::SHARE_COUNT, 9);
    UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_10);
    EXPECT_FALSE(manager->isAvailable(17));
    EXPECT_TRUE(callsOf("saveData").empty()) << "a trigger that does not hold saves nothing";

    count(CustomEvent::SHARE_COUNT, 1);
    UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_10);
    // Unlocking makes the category available but does not hand it over, so ownership stays false.
    EXPECT_TRUE(manager->isAvailable(17));
    EXPECT_FALSE(manager->isCategoryOwned(17));
    EXPECT_THAT(popups(), ElementsAre(17));
    EXPECT_EQ(callsOf("saveData").size(), 1u);

    // With eleven shares the trigger still holds, but 17 is already available, so there is no
    // second popup and no second save.
    count(CustomEvent::SHARE_COUNT, 1);
    UnlockPenCategoryUtil::executeCustomEvent(pen::SHARE_10);
    EXPECT_THAT(popups(), ElementsAre(17));
    EXPECT_EQ(callsOf("saveData").size(), 1u) << "nothing changed, nothing written";
}

TEST_F(PenUnlockTest, HubTriggersStackTheirPopupsInOrder)
{
    // 15 owned satisfies both ownership triggers. The two between them have no counts behind them
    // and add nothing, so two popups are left, in the order the triggers ran.
    own(15);
    for (const auto trigger :
         {pen::OWN_MORE_THAN_6, pen::PLAY_ONE_STAGE_100, pen::CLEAR_3_IN_A_ROW_AFTER_200, pen::OWN_MORE_THAN_14}) {
        UnlockPenCategoryUtil::executeCustomEvent(trigger);
    }
    // 15 owned: categories 2 to 15 and 1; 19 and 23 become available.
    EXPECT_THAT(popups(), ElementsAre(19, 23));
}

TEST_F(PenUnlockTest, QuietCheckReturnsTheCategoryAndAlwaysSaves)
{
    count(CustomEvent::WATCH_VIDEO_COUNT, 10);
    // The first call makes 18 available and returns it. The second returns -1 although the counter
    // still stands at 10, because nothing is left to unlock.
    EXPECT_EQ(UnlockPenCategoryUtil::checkSpecialCategoryAvailable(pen::WATCH_VIDEO_10), 18);
    EXPECT_EQ(UnlockPenCategoryUtil::checkSpecialCategoryAvailable(pen::WATCH_VIDEO_10), -1);
    EXPECT_EQ(UnlockPenCategoryUtil::checkSpecialCategoryAvailable(pen::NEVER), -1);
    EXPECT_TRUE(popups().empty());
    // Three checks leave one recorded saveData call, since the player's data changed just once, in
    // the first.
    EXPECT_EQ(callsOf("saveData").size(), 1u);

    // The coins are an unsaved change. The next check writes them out even though its trigger does
    // not hold, which makes the count two.
    manager->addCoin(3);
    UnlockPenCategoryUtil::checkSpecialCategoryAvailable(pen::NEVER);
    EXPECT_EQ(callsOf("saveData").size(), 2u) << "the save runs whether or not the trigger held";
}

} // namespace
