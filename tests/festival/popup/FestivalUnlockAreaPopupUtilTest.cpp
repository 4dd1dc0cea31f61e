/*
 * Checks when the notice about newly unlocked stages opens, which stages it lists and what it
 * leaves in the user defaults. show() browses a pack with the given unlocked ids and returns the
 * ids announced. Stored progress and the shown mark carry over from one call to the next within a
 * test, so the order of the calls matters.
 */
#include "festival/popup/FestivalUnlockAreaPopupUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "festival/data/FestivalStageData.h"
#include "festival/data/FestivalUnlockedStagesData.h"
#include "tests/festival/FestivalFixture.h"

#include <string>
#include <vector>

using festival_test::FestivalFixture;

namespace {

class FestivalUnlockAreaPopupUtilTest : public FestivalFixture {
protected:
    static std::vector<std::string> upTo(int last)
    {
        std::vector<std::string> ids;
        for (int id = 1; id <= last; ++id) {
            ids.push_back(std::to_string(id));
        }
        return ids;
    }

    // The ids the opened notice lists; empty when none opened.
    std::vector<std::string> show(const std::vector<std::string>& unlocked)
    {
        // Closing earlier popups first makes sure that the last open popup read below is the one
        // this call opened.
        PopupManager::getInstance()->closeAll();
        FestivalPackData* pack = browse(unlocked);
        if (!FestivalUnlockAreaPopupUtil::showFestivalUnlockAreaIfNeeded(pack->getUnlockedStages(), nullptr, nullptr)) {
            return {};
        }
        auto* popup = dynamic_cast<FestivalUnlockAreaPopup*>(PopupManager::getInstance()->getOpenPopups().back());
        std::vector<std::string> ids;
        for (FestivalStageData* stage : popup->getStages()) {
            ids.push_back(stage->getStageId());
        }
        // The notice may cover more stages than it draws: cards stop at six.
        EXPECT_EQ(popup->getCards().size(), std::min<std::size_t>(ids.size(), 6));
        return ids;
    }
};

TEST_F(FestivalUnlockAreaPopupUtilTest, ANoticeOpensOncePerLastStageAndLongListsStartAfterTheStoredProgress)
{
    EXPECT_EQ(show(upTo(4)), upTo(4));
    EXPECT_EQ(UserDefaultUtil::getFestivalProgressStageId(4), "4");
    EXPECT_TRUE(UserDefaultUtil::isFestivalUnlockAreaShown(4, "4"));
    EXPECT_TRUE(show(upTo(4)).empty()) << "a revisit";
    // Progress "4" is already stored, yet all five stages are listed, because a list this short
    // ignores the progress.
    EXPECT_EQ(show(upTo(5)), upTo(5)) << "short lists are announced whole again";

    // Nine stages make a long list, so the notice starts after the stored "6" and leaves 7, 8 and
    // 9.
    UserDefaultUtil::setFestivalProgressStageId(4, "6");
    EXPECT_EQ(show(upTo(9)), (std::vector<std::string> {"7", "8", "9"}));
}

TEST_F(FestivalUnlockAreaPopupUtilTest, NothingOpensOrIsStoredWithoutANewStageToAnnounce)
{
    // The stored progress already equals the last unlocked stage, so nothing remains to announce,
    // and the stage must not be marked as shown either.
    UserDefaultUtil::setFestivalProgressStageId(4, "9");
    EXPECT_TRUE(show(upTo(9)).empty());
    EXPECT_FALSE(UserDefaultUtil::isFestivalUnlockAreaShown(4, "9"));
    EXPECT_TRUE(show({}).empty());
    EXPECT_FALSE(FestivalUnlockAreaPopupUtil::showFestivalUnlockAreaIfNeeded(nullptr, nullptr, nullptr));
}

} // namespace
