// The game's own ad manager takes the bridge's place, and the Java side's answers reach it.
#include "core/bridge/AdManager.h"
#include "tests/core/bridge/BridgeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zf::core::AdManager;

namespace {

// Counts video requests and still passes them to the base class, so the Java side is asked and
// answers as usual.
class CountingAdManager : public AdManager {
public:
    static CountingAdManager* install()
    {
        // The static pointer owns the manager, so the old one is deleted before the pointer is
        // overwritten. Deleting null does nothing.
        delete AdManager::manager;
        auto* installed = new CountingAdManager();
        AdManager::manager = installed;
        return installed;
    }
    static void uninstall()
    {
        delete AdManager::manager;
        // Without this reset the next test would reach a deleted manager.
        AdManager::manager = nullptr;
    }

    void showVideo(const std::function<void(bool)>& callback) override
    {
        ++shown;
        AdManager::showVideo(callback);
    }

    int shown = 0;
};

class AdManagerTest : public BridgeFixture {
protected:
    ~AdManagerTest() override { CountingAdManager::uninstall(); }
};

TEST_F(AdManagerTest, AnInstalledSubclassGetsTheAnswers)
{
    // Asks for the default manager first, so that install() has to replace one already handed out.
    AdManager::getInstance();
    CountingAdManager* installed = CountingAdManager::install();
    ASSERT_EQ(AdManager::getInstance(), installed);
    std::vector<std::string> answers;
    AdManager::getInstance()->showVideo(
        [&answers](bool watched) { answers.push_back(watched ? "watched" : "skipped"); });
    AdManager::getInstance()->showInterstitial(
        [&answers](bool shown) { answers.push_back(shown ? "shown" : "not shown"); });
    deliverAnswers();
    EXPECT_EQ(installed->shown, 1);
    EXPECT_EQ(answers, (std::vector<std::string> {"watched", "shown"}));
}

TEST_F(AdManagerTest, AVideoAdIsPlayingUntilItsAnswer)
{
    standIns.ads().setVideoAnswer(platform::ScriptedAnswer<int> {1, 2.0f, 1});
    bool watched = false;
    AdManager::getInstance()->showVideo([&watched](bool answer) { watched = answer; });
    EXPECT_TRUE(AdManager::getInstance()->isVideoPlaying());
    standIns.advanceTime(2.0f);
    deliverAnswers();
    EXPECT_TRUE(watched);
    EXPECT_FALSE(AdManager::getInstance()->isVideoPlaying());
}

} // namespace
