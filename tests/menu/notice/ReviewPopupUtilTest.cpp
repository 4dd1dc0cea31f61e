/*
 * Serves a status file for each row, sets the last shown time and asks for the review prompt. The
 * "due" row meets every condition, and each other row changes one of them, so a wrong result
 * points to a single rule.
 */
#include "menu/notice/ReviewPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "player/data/UserDataManager.h"
#include "tests/menu/NoticePopupUtilFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ReviewPopupUtilTest = menu_test::NoticePopupUtilFixture;

TEST_F(ReviewPopupUtilTest, TheReviewPromptNeedsItsSectionEnoughClearsAnUnreviewedVersionAndADay)
{
    // Five clears meet a threshold of 5 exactly and miss 6 by one.
    for (int i = 0; i < 5; ++i) {
        manager->setLevelCleared(stage::Information(0, i));
    }
    struct Case {
        const char* name;
        bool enabled;
        int threshold;
        bool reviewed;
        int lastShownAgo;
        bool opens;
    };
    // A time exactly one DAY ago still counts as too recent. The reviewed row has to be last,
    // because its mark would also close the prompt for rows after it.
    for (const Case& c : {
             Case {"disabled", false, 5, false, 2 * DAY, false},
             Case {"too few clears", true, 6, false, 2 * DAY, false},
             Case {"shown today", true, 5, false, DAY, false},
             Case {"due", true, 5, false, 2 * DAY, true},
             Case {"reviewed", true, 5, true, 2 * DAY, false},
         }) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            serveStatus("{\"review\":{\"android\":{\"display_enable\":" + std::string(c.enabled ? "true" : "false") +
                        ",\"clear_stage_threshold\":" + std::to_string(c.threshold) + "}}}"));
        // Written for each row, since an earlier row that opened the prompt may have changed the
        // stored time.
        UserDefaultUtil::setIntegerForKey(user_default::Key::REVIEW_POPUP_LAST_SHOWN_TIME,
                                          static_cast<int>(NOW) - c.lastShownAgo);
        if (c.reviewed) {
            ReviewPopupUtil::setCurrentVersionReviewed();
        }
        EXPECT_EQ(ReviewPopupUtil::showCurrentVersionReviewPopupIfNeeded(nullptr, nullptr), c.opens);
        EXPECT_EQ(topPopup<ReviewPopup>() != nullptr, c.opens);
        popups()->closeAll();
    }
}

} // namespace
