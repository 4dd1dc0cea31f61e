/*
 * Tests when the version prompt opens and what a forced one does with the back key. Each test
 * first serves a version through statusFile and then calls showVersionUpPopupIfNeeded. The outcome
 * shows in the return value, the popup on top and the stored time of the last prompt.
 */
#include "select/standin/VersionUpPopupUtil.h"

#include "app/UserDefaultUtil.h"
#include "platform/ui/MenuItem.h"
#include "tests/support/ServedStatusFile.h"
#include "tests/select/NoticePopupUtilFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class VersionUpPopupUtilTest : public select_test::NoticePopupUtilFixture {
protected:
    bool serveVersion(const std::string& version)
    {
        return statusFile.use("{\"version\":{\"android\":\"" + version + "\"}}");
    }

    test_support::ServedStatusFile statusFile;
};

TEST_F(VersionUpPopupUtilTest, APromptForAnotherVersionComesOnceADayUnlessForced)
{
    struct Case {
        const char* latest;
        VersionUpPopup::Type type;
        int lastShownAgo;
        bool opens;
    };
    // The empty version and 1.0.0 open nothing, although forced and two days old. A normal prompt
    // shown exactly DAY ago is still too recent, while a forced one opens 10 after the last.
    for (const Case& c : {
             Case{"", VersionUpPopup::FORCE, 2 * DAY, false},
             Case{"1.0.0", VersionUpPopup::FORCE, 2 * DAY, false},
             Case{"1.1.0", VersionUpPopup::NORMAL, 2 * DAY, true},
             Case{"1.1.0", VersionUpPopup::NORMAL, DAY, false},
             Case{"1.1.0", VersionUpPopup::FORCE, 10, true},
         }) {
        SCOPED_TRACE(::testing::Message() << c.latest << " type " << c.type << " shown " << c.lastShownAgo);
        ASSERT_TRUE(serveVersion(c.latest));
        const int lastShown = static_cast<int>(NOW) - c.lastShownAgo;
        UserDefaultUtil::setIntegerForKey(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, lastShown);

        EXPECT_EQ(VersionUpPopupUtil::showVersionUpPopupIfNeeded(c.type, nullptr, nullptr), c.opens);
        auto* prompt = topPopup<VersionUpPopup>();
        EXPECT_EQ(prompt != nullptr, c.opens);
        // The stored time moves to NOW when a prompt opens and keeps its old value when none does.
        EXPECT_EQ(UserDefaultUtil::getIntegerForKey(user_default::Key::VERSION_UP_POPUP_LAST_SHOWN_TIME, 0),
                  c.opens ? static_cast<int>(NOW) : lastShown);
        if (prompt != nullptr) {
            EXPECT_EQ(prompt->getCloseButton()->isVisible(), c.type != VersionUpPopup::FORCE);
        }
        // A prompt left open here would be found by topPopup in the next case.
        popups()->closeAll();
    }
}

TEST_F(VersionUpPopupUtilTest, AForcedPromptIgnoresTheBackKey)
{
    ASSERT_TRUE(serveVersion("2.0.0"));
    int choices = 0;
    ASSERT_TRUE(VersionUpPopupUtil::showVersionUpPopupIfNeeded(
        VersionUpPopup::FORCE, [&](VersionUpPopup*, VersionUpPopup::Choice) { ++choices; }, nullptr));
    // The key counts as handled, yet no choice is made and the prompt stays.
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    EXPECT_EQ(choices, 0);
    EXPECT_NE(topPopup<VersionUpPopup>(), nullptr);
}

} // namespace
