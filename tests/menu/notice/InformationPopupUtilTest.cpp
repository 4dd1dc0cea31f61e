/*
 * Shows announcements directly and through the menu, and checks which picture addresses may be
 * fetched. Direct calls go by id and picture and remember the ids shown, while the menu takes both
 * from the served status file, which therefore has to be in place before the menu opens.
 */
#include "menu/notice/InformationPopupUtil.h"

#include "menu/MenuPopup.h"
#include "menu/MenuPopupProcedure.h"
#include "menu/notice/HouseAdPopup.h"
#include "menu/notice/InformationPopup.h"
#include "tests/menu/NoticePopupUtilFixture.h"

#include <gtest/gtest.h>

namespace {

using InformationPopupUtilTest = menu_test::NoticePopupUtilFixture;

TEST_F(InformationPopupUtilTest, EachAnnouncementShowsOnceOnTheHubAndAgainFromTheMenu)
{
    constexpr const char* PICTURE = "https://news.example/7.png";
    EXPECT_FALSE(InformationPopupUtil::showInformationPopupIfNeeded(7, "", nullptr, nullptr)) << "no picture";
    // The refusal just before used the same id, so a call without a picture must not mark that id
    // as shown.
    EXPECT_TRUE(InformationPopupUtil::showInformationPopupIfNeeded(7, PICTURE, nullptr, nullptr));
    popups()->closeAll();
    EXPECT_FALSE(InformationPopupUtil::showInformationPopupIfNeeded(7, PICTURE, nullptr, nullptr)) << "once per id";
    // The picture is the same as for id 7, which shows that the id decides and not the address.
    EXPECT_TRUE(InformationPopupUtil::showInformationPopupIfNeeded(8, PICTURE, nullptr, nullptr)) << "a new id";
    popups()->closeAll();

    ASSERT_TRUE(serveStatus(R"({"information":{"android":{"id":9,"image_url":"https://news.example/7.png"}}})"));
    MenuPopupProcedure::process(MenuPopupProcedure::HOME_MENU);
    press(topPopup<MenuPopup>()->getChoiceButton(MenuPopup::INFORMATION));
    EXPECT_NE(topPopup<InformationPopup>(), nullptr);
    EXPECT_TRUE(InformationPopupUtil::isInformationShown(9)) << "the menu marks it shown";
    popups()->closeAll();

    // Called directly, a missing picture prevents the popup; chosen from the menu, it opens all
    // the same and id 0 is marked as shown.
    ASSERT_TRUE(serveStatus("{}"));
    MenuPopupProcedure::process(MenuPopupProcedure::HOME_MENU);
    press(topPopup<MenuPopup>()->getChoiceButton(MenuPopup::INFORMATION));
    EXPECT_NE(topPopup<InformationPopup>(), nullptr) << "an empty status file: id 0 without a picture";
    EXPECT_TRUE(InformationPopupUtil::isInformationShown(0));
}

TEST_F(InformationPopupUtilTest, OnlySecureAddressesAreFetchedAndClosingTheAdReportsNothing)
{
    struct Case {
        const char* url;
        bool secure;
    };
    for (const Case& c : {Case {"https://ads.example/a.png", true}, Case {"http://ads.example/a.png", false},
                          Case {"https://", false}, Case {"file:///etc/passwd", false}, Case {"", false}}) {
        EXPECT_EQ(PicturePopup::isSecureUrl(c.url), c.secure) << c.url;
    }
    int choices = 0;
    // The popup is still created for a refused address, but it has no picture button. The back key
    // then closes it without calling the choice callback.
    HouseAdPopup* ad =
        HouseAdPopup::create("http://ads.example/a.png", [&](HouseAdPopup*, HouseAdPopup::Choice) { ++choices; });
    ASSERT_NE(ad, nullptr);
    popups()->open(ad, nullptr);
    runFor(0.5f);
    EXPECT_EQ(ad->getPictureButton(), nullptr) << "nothing fetched, nothing to tap";
    EXPECT_TRUE(popups()->informAndroidBackKeyEvent());
    runFor(0.5f);
    EXPECT_EQ(choices, 0);
}

} // namespace
