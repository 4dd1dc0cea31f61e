// Sharing through an application of the target or its web share page; the result comes
// at the next return to the foreground.
#include "core/bridge/SocialManager.h"
#include "core/bridge/SocialAndroidRequest.h"
#include "core/bridge/SocialWebEndpoints.h"
#include "core/scene/SceneManager.h"
#include "tests/core/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace zf::core;

namespace {

// Results may wait in the scene manager past a test, so they land here.
std::vector<std::string>& results()
{
    static std::vector<std::string> heard;
    return heard;
}

// The result is written as its number, so a share named "app" that ends with 0 reads "app:0".
std::function<void(Social::ShareResult)> report(const std::string& who)
{
    return [who](Social::ShareResult result) { results().push_back(who + ":" + std::to_string(result)); };
}

// Each test shares the same prepared content and then looks in two places: the Java log for shares
// handed to an app, and the device's opened addresses for web pages. Results are a third, later
// step, released by a return to the foreground.
class SocialManagerTest : public BridgeFixture {
protected:
    SocialManagerTest()
    {
        content.setText("abc");
        content.setTags({"Plinkora", "Plinkora_Builder"});
        content.setUrl("https://plinkora.example/stage");
        content.setLocalImage("/data/share.png");
        // Flushes results an earlier test left waiting in the scene manager. It must come before
        // the clear, or they would land in this test's list.
        returnToForeground();
        results().clear();
    }

    void share(Social::Type type, const std::string& who = "share")
    {
        SocialManager::getInstance()->share(type, content, report(who));
    }
    void returnToForeground()
    {
        // Entering the foreground releases the waiting results, and the frames after it give them
        // time to be delivered.
        SceneManager::getInstance()->onEnterForeground();
        runFrames(3);
    }
    std::vector<std::string> sharesToApps()
    {
        std::vector<std::string> shares;
        for (const std::string& call : log()) {
            // Searching backwards from position 0 tests for a prefix only, and the blank at its
            // end keeps longer method names from matching.
            if (call.rfind("social/request/SocialRequest.share ", 0) == 0) {
                // The signature ends in ")V" and the arguments open with "(", so skipping three
                // characters of ")V (" leaves the text starting at the arguments' bracket.
                shares.push_back(call.substr(call.find(")V (") + 3));
            }
        }
        return shares;
    }

    ShareContent content;
};

TEST_F(SocialManagerTest, AnInstalledTargetGetsTheTextWithItsTagsAndTheRestAsGiven)
{
    // With all six types installed, no share has a reason to fall back to a web page.
    standIns.social().setInstalledTargets({1, 2, 3, 4, 5, 6});
    for (int type = 1; type <= 6; ++type) {
        share(static_cast<Social::Type>(type));
    }
    // Types 2 to 6 get identical arguments apart from the type number at the end. Type 1 gets the
    // text with two blanks and no tags, so it is spelled out separately.
    const std::string tagged =
        R"("abc #Plinkora #Plinkora_Builder", "https://plinkora.example/stage", "/data/share.png", "", )";
    EXPECT_EQ(sharesToApps(),
              (std::vector<std::string> {R"(("abc  ", "https://plinkora.example/stage", "/data/share.png", "", 1))",
                                         "(" + tagged + "2)", "(" + tagged + "3)", "(" + tagged + "4)",
                                         "(" + tagged + "5)", "(" + tagged + "6)"}));
    EXPECT_EQ(backgroundCycles, 6) << "each share leaves the game for the app";
    EXPECT_TRUE(standIns.device().getOpenedUrls().empty());
}

TEST_F(SocialManagerTest, PlatformTextsKeepBlanksAndRepeatedTags)
{
    standIns.social().setInstalledTargets({3});
    // Each tag adds a blank, a "#" and its name, even after an empty text, so the result starts
    // with a blank; a repeated tag is written twice.
    content.setText("");
    content.setTags({"Plinkora", "Plinkora"});
    share(Social::TWITTER);
    content.setTags({});
    content.setText("plain");
    share(Social::TWITTER);
    ASSERT_EQ(sharesToApps().size(), 2u);
    // The first 24 characters run through the comma after the text argument, which also shows that
    // nothing follows the last tag.
    EXPECT_EQ(sharesToApps()[0].substr(0, 24), R"((" #Plinkora #Plinkora",)");
    EXPECT_EQ(sharesToApps()[1].substr(0, 9), R"(("plain",)");
}

TEST_F(SocialManagerTest, WithoutAnAppEachNetworkOpensItsSharePage)
{
    struct Case {
        Social::Type type;
        std::vector<std::string> tags;
        std::string url;
        std::string expected;
    };
    const std::string link = "https://plinkora.example/stage";
    const std::string encodedLink = "https%3A%2F%2Fplinkora.example%2Fstage";
    // Texts are form-encoded: a blank becomes "+", "#" becomes %23 and the line break before the
    // link %0A. With an empty link the break goes too. Weibo closes a tag with a second "#", Line
    // leaves the tags out, and Facebook and Google Plus carry the link alone; Facebook's page
    // opens even when that link is empty.
    const std::vector<Case> cases = {
        {Social::TWITTER,
         {"Plinkora", "Plinkora_Builder"},
         link,
         std::string(SocialWebEndpoints::TWITTER) + "/intent/tweet?text=abc+%23Plinkora+%23Plinkora_Builder%0A" +
             encodedLink},
        {Social::TWITTER,
         {"Plinkora"},
         "",
         std::string(SocialWebEndpoints::TWITTER) + "/intent/tweet?text=abc+%23Plinkora"},
        {Social::SINA_WEIBO,
         {"Plinkora"},
         "",
         std::string(SocialWebEndpoints::SINA_WEIBO) + "/share/share.php?title=abc+%23Plinkora%23"},
        {Social::SINA_WEIBO,
         {"Plinkora"},
         link,
         std::string(SocialWebEndpoints::SINA_WEIBO) + "/share/share.php?title=abc+%23Plinkora%23%0A" + encodedLink},
        {Social::LINE, {"Plinkora"}, link, std::string(SocialWebEndpoints::LINE) + "/R/msg/text/?abc%0A" + encodedLink},
        {Social::LINE, {"Plinkora"}, "", std::string(SocialWebEndpoints::LINE) + "/R/msg/text/?abc"},
        {Social::FACEBOOK,
         {"Plinkora"},
         link,
         std::string(SocialWebEndpoints::FACEBOOK) + "/sharer/sharer.php?u=" + encodedLink},
        {Social::FACEBOOK, {"Plinkora"}, "", std::string(SocialWebEndpoints::FACEBOOK) + "/sharer/sharer.php?u="},
        {Social::GOOGLE_PLUS,
         {"Plinkora"},
         link,
         std::string(SocialWebEndpoints::GOOGLE_PLUS) + "/share?url=" + encodedLink},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        content.setTags(c.tags);
        content.setUrl(c.url);
        share(c.type);
        expected.push_back(c.expected);
    }
    // Opened addresses pile up over the loop, so comparing the whole list checks the order and
    // that each share opened exactly one page.
    EXPECT_EQ(standIns.device().getOpenedUrls(), expected);
    EXPECT_TRUE(sharesToApps().empty());
}

TEST_F(SocialManagerTest, UserSelectNeverOpensAPageAndOtherTypesDoNothing)
{
    // No target is installed here, yet the chooser still goes to the Java side instead of a page.
    share(Social::USER_SELECT, "chooser");
    // 0 and 7 lie just outside the valid types 1 to 6; their callbacks are dropped, so even the
    // return to the foreground reports nothing for them.
    share(static_cast<Social::Type>(0), "none");
    share(static_cast<Social::Type>(7), "seven");
    EXPECT_EQ(sharesToApps().size(), 1u);
    EXPECT_TRUE(standIns.device().getOpenedUrls().empty());
    returnToForeground();
    EXPECT_EQ(results(), std::vector<std::string> {"chooser:0"});
}

TEST_F(SocialManagerTest, EachShareReportsOnceInCallOrderAtTheNextReturnOnly)
{
    standIns.social().setInstalledTargets({3});
    // One share takes the app route and the next the web route, to show that both wait in the same
    // order for the same return.
    share(Social::TWITTER, "app");
    share(Social::LINE, "page");
    EXPECT_FALSE(SocialManager::getInstance()->isPlatformShareAvailable(Social::LINE));
    standIns.social().setInstalledTargets({3, 4});
    EXPECT_TRUE(SocialManager::getInstance()->isPlatformShareAvailable(Social::LINE)) << "asked again";
    // Frames alone must not release a result; only entering the foreground does.
    runFrames(5);
    EXPECT_TRUE(results().empty()) << "nothing before the player comes back";
    returnToForeground();
    EXPECT_EQ(results(), (std::vector<std::string> {"app:0", "page:0"}));
    // A second return finds nothing waiting, so each callback has run once.
    returnToForeground();
    EXPECT_EQ(results().size(), 2u);
}

TEST_F(SocialManagerTest, TheAvailabilityAnswerIsFalseWithoutTheJavaSide)
{
    // Created while the Java side is still there, so that only the availability question meets its
    // absence.
    SocialAndroidRequest* request = SocialAndroidRequest::create(Social::TWITTER);
    ASSERT_NE(request, nullptr);
    removeJavaSide();
    EXPECT_FALSE(request->isShareActivityAvailable());
    // An unsupported type yields null instead of a request, so callers have to check before using
    // it.
    EXPECT_EQ(SocialAndroidRequest::create(static_cast<Social::Type>(9)), nullptr);
}

} // namespace
