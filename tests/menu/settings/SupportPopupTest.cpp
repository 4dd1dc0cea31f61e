#include "menu/settings/SupportPopup.h"

#include "app/common/LocalizeManager.h"
#include "menu/settings/SupportMail.h"
#include "platform/bridge/ApplicationStandIn.h"
#include "platform/bridge/DeviceStandIn.h"
#include "tests/menu/MenuFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace {

// Adds to the menu fixture the two kinds of input the mail text is built from: facts about the
// device, application and player, and localized strings.
class SupportPopupTest : public menu_test::MenuFixture {
protected:
    // The device, the application and the player the mail describes.
    void describeDevice()
    {
        // Starts from the current facts so that only the model and system version change. The
        // application's facts below start from their defaults instead.
        platform::DeviceStandIn::Facts device = javaSide->device().getFacts();
        device.model = "M";
        device.osVersion = "9";
        javaSide->device().setFacts(device);
        platform::ApplicationStandIn::Facts application;
        application.externalVersion = "1.0";
        javaSide->application().setFacts(application);
        javaSide->gameServices().setPlayerId("P");
    }

    // These texts over the English ones, from a string file of the test's own.
    void useTexts(const std::map<std::string, std::string>& texts)
    {
        const std::filesystem::path folder = std::filesystem::path(writableDir) / "lang";
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / "en.txt", std::ios::trunc);
        for (const auto& [key, text] : texts) {
            // Writes one KEY="text" line per entry. Nothing is escaped, so the texts given here
            // should hold no quotes or line breaks.
            file << key << "=\"" << text << "\"\n";
        }
        // Closing flushes the stream; without it the reload below could read an empty or partial
        // file.
        file.close();
        // The base path is static and so outlives the test. It is changed just for the reload and
        // then put back, while the strings already loaded stay replaced.
        const std::string savedBase = zf::core::LocalizeManager::getBasePath();
        zf::core::LocalizeManager::setBasePath(folder.string() + "/");
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
        zf::core::LocalizeManager::setBasePath(savedBase);
    }

    static std::string text(const std::string& key) { return LocalizeManager::getInstance()->localize(key); }
};

TEST_F(SupportPopupTest, TheMailAsksThreeQuestionsThenNamesTheDeviceTheVersionsAndThePlayer)
{
    describeDevice();
    // Three line breaks after a question end its line and leave two empty lines for the answer.
    // With the facts above, the last four lines end in M, 1.0, 9 and P, so the application version
    // comes before the system version.
    EXPECT_EQ(support::mail::body(),
              text("SUPPORT_MAIL_BODY_TYPE_WHAT") + "\n\n\n" + text("SUPPORT_MAIL_BODY_TYPE_WHEN") + "\n\n\n" +
                  text("SUPPORT_MAIL_BODY_TYPE_FREQUENCY") + "\n\n\n" + text("SUPPORT_MAIL_BODY_DONT_REMOVE") + "\n" +
                  text("SUPPORT_MAIL_BODY_USER_SYSTEM") + "M\n" + text("SUPPORT_MAIL_BODY_USER_APP_VERSION") + "1.0\n" +
                  text("SUPPORT_MAIL_BODY_USER_OS_VERSION") + "9\n" +
                  text("SUPPORT_MAIL_BODY_PLAYER_GAME_PLATFORM_ID") + "P\n");
    EXPECT_EQ(support::title(support::NONE), "");
    EXPECT_EQ(support::title(support::REQUEST), text("SUPPORT_TYPE_REQUEST"));
    // Proves that the string exists. If a missing text came back as its own key, the comparison
    // above would merely compare two equal keys.
    EXPECT_NE(text("SUPPORT_TYPE_REQUEST"), "SUPPORT_TYPE_REQUEST");
}

TEST_F(SupportPopupTest, TheSubjectFillsItsFirstPlaceholderAsTextOnly)
{
    struct Case {
        const char* pattern;
        const char* subject;
    };
    // Just the first %s is filled in. In "100% %s %s %d" the lone percent sign, the second %s and
    // the %d come through unchanged, which a printf-style call with one argument could not do.
    for (const Case& c : {Case {"Help: %s", "Help: Bug"}, Case {"100% %s %s %d", "100% Bug %s %d"},
                          Case {"no placeholder", "no placeholder"}}) {
        useTexts({{"SUPPORT_MAIL_SUBJECT_FORMAT", c.pattern}, {"SUPPORT_TYPE_BUG", "Bug"}});
        EXPECT_EQ(support::mail::title(support::BUG), c.subject) << c.pattern;
    }
}

TEST_F(SupportPopupTest, TheLinksAndTheMailButtonsReportTheirChoiceAndType)
{
    std::vector<std::pair<SupportPopup::Choice, support::Type>> reports;
    SupportPopup* popup = SupportPopup::create([&](SupportPopup*, SupportPopup::Choice choice,
                                                   const support::Type& type) { reports.emplace_back(choice, type); });
    ASSERT_NE(popup, nullptr);
    popups()->open(popup, nullptr);
    runFor(0.5f);
    ASSERT_EQ(popup->getMailButtons().size(), 5u);
    press(popup->getPrivacyPolicyLink());
    press(popup->getAgreementLink());
    // The fourth mail button stands for the bug type. The two links carry no support type, so they
    // report NONE.
    press(popup->getMailButtons()[3]);
    EXPECT_EQ(
        reports,
        (std::vector<std::pair<SupportPopup::Choice, support::Type>> {{SupportPopup::PRIVACY_POLICY, support::NONE},
                                                                      {SupportPopup::AGREEMENT, support::NONE},
                                                                      {SupportPopup::MAIL, support::BUG}}));
    EXPECT_EQ(topPopup<SupportPopup>(), popup) << "it stays open";
    saveScreen("support");
}

} // namespace
