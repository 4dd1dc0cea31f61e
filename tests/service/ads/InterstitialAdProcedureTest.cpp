/*
 * Checks when an interstitial ad is due and what showing one does to the game around it. The
 * decision draws on cleared stages, a ready ad, the downloaded status file, the ban and two stored
 * counters, so rule() and setCounters() put these in place before canShowInterstitial() is asked.
 * Showing an ad stops the music, covers the screen and holds the caller's node until the Java side
 * answers; then all three are undone and the callback hears whether the ad was shown. The last
 * test follows a video ad offline and online.
 */
#include "service/ads/InterstitialAdProcedure.h"
#include "app/common/SoundManager.h"
#include "app/common/UserDefaultUtil.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"
#include "service/ads/AdManager.h"
#include "tests/service/ServiceFixture.h"
#include "ui/loading/LoadingManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr const char* ADS = "jp/co/zofarin/libzfcore/ad/AdManager";

class InterstitialAdProcedureTest : public service_test::ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // An ad is ready by default, so a refusal in a test that does not change this has another
        // cause.
        javaSide->ads().setInterstitialReady(true);
        SoundManager::getInstance()->initialize();
    }

    void rule(bool enabled, int playOption, int playThreshold, int resultOption, int resultThreshold)
    {
        // Returns once the download has ended, so the rule is in force for the next call.
        downloadStatusFile(200,
                           "{\"interstitial_ad\":{\"display_enable\":" + std::string(enabled ? "true" : "false") +
                               ",\"play_spot\":{\"counter_option\":" + std::to_string(playOption) +
                               ",\"threshold\":" + std::to_string(playThreshold) +
                               "},\"result_spot\":{\"counter_option\":" + std::to_string(resultOption) +
                               ",\"threshold\":" + std::to_string(resultThreshold) + "}}}");
    }

    static void setCounters(int plays, int results)
    {
        // The counters are stored and can only be raised by one, so they start from zero to reach
        // exact values whatever an earlier case left.
        UserDefaultUtil::resetPlayCountForInterstitialAd();
        UserDefaultUtil::resetCountForInterstitialAd();
        for (int i = 0; i < plays; ++i) {
            UserDefaultUtil::incrementPlayCountForInterstitialAd();
        }
        for (int i = 0; i < results; ++i) {
            UserDefaultUtil::incrementCountForInterstitialAd();
        }
    }
};

TEST_F(InterstitialAdProcedureTest, TheRuleWeighsProgressReadinessTheFileAndTheCounters)
{
    struct Case {
        const char* name;
        int cleared;
        bool ready;
        bool enabled;
        bool banned;
        ad::Spot spot;
        int option;
        int threshold;
        int plays;
        int results;
        bool due;
    };
    // The option works as a set of bits: 1 takes the play counter, 2 the result counter, 3 their
    // sum and 0 neither. With option 3 and threshold 5, 3 + 2 = 5 is due and 2 + 2 = 4 is not. A
    // threshold of 0 turns the spot off even at 9 + 9. A banned player gets the ad at the result
    // without regard to the counters, but not at the play and not before three cleared stages.
    const Case cases[] = {
        // Cleared stages only grow down the table.
        {"two cleared", 2, true, true, false, ad::PLAY, 3, 1, 9, 9, false},
        {"banned but two cleared", 2, true, true, true, ad::RESULT, 0, 0, 0, 0, false},
        {"three cleared", 3, true, true, false, ad::PLAY, 3, 1, 9, 9, true},
        {"no ad ready", 3, false, true, false, ad::PLAY, 3, 1, 9, 9, false},
        {"switched off", 3, true, false, false, ad::RESULT, 3, 1, 9, 9, false},
        {"no counter chosen", 3, true, true, false, ad::PLAY, 0, 1, 9, 9, false},
        {"both counters reach", 3, true, true, false, ad::RESULT, 3, 5, 3, 2, true},
        {"both counters short", 3, true, true, false, ad::RESULT, 3, 5, 2, 2, false},
        {"play counter only", 3, true, true, false, ad::PLAY, 1, 3, 3, 0, true},
        {"result counter only", 3, true, true, false, ad::PLAY, 2, 3, 3, 0, false},
        {"threshold 0", 3, true, true, false, ad::RESULT, 3, 0, 9, 9, false},
        {"banned at the result", 3, true, true, true, ad::RESULT, 0, 0, 0, 0, true},
        {"banned at the play", 3, true, true, true, ad::PLAY, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearStoryStages(c.cleared);
        javaSide->ads().setInterstitialReady(c.ready);
        manager->setBanned(c.banned);
        // Both spots get the same values, so a case does not depend on which of them its spot
        // reads.
        rule(c.enabled, c.option, c.threshold, c.option, c.threshold);
        setCounters(c.plays, c.results);
        EXPECT_EQ(InterstitialAdProcedure::canShowInterstitial(c.spot), c.due);
    }
}

TEST_F(InterstitialAdProcedureTest, WithoutAStatusFileNoInterstitialIsDue)
{
    // Progress, counters and a ready ad would all allow one here, which leaves the absent file as
    // the reason for the refusal.
    clearStoryStages(5);
    setCounters(9, 9);
    EXPECT_FALSE(InterstitialAdProcedure::canShowInterstitial(ad::PLAY));
    EXPECT_FALSE(InterstitialAdProcedure::canShowInterstitial(ad::RESULT));
}

TEST_F(InterstitialAdProcedureTest, AShownAdRestartsTheCountersItsSpotCountsAndARefusedOneNone)
{
    struct Case {
        int answer;
        int option;
        int playsAfter;
        int resultsAfter;
    };
    // Option 3 counts both, so a shown ad sets 3 and 2 to 0 and 0; option 1 counts plays alone and
    // leaves the results at 2. With answer 0 the ad was refused and both stay.
    for (const Case& c : {Case {1, 3, 0, 0}, Case {1, 1, 0, 2}, Case {0, 3, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.answer) + " " + std::to_string(c.option));
        rule(true, c.option, 1, c.option, 1);
        setCounters(3, 2);
        javaSide->ads().setInterstitialAnswer(platform::ScriptedAnswer<int>::atOnce(c.answer));
        platform::Node* node = platform::Node::create();
        // The test's own reference keeps the node alive when the pool is drained. Draining before
        // the count is read matters: otherwise the pool would give up its reference during the
        // frames below and upset the comparison.
        node->retain();
        platform::AutoreleasePool::getInstance().drain();
        const unsigned int references = node->getReferenceCount();
        std::optional<bool> shown;
        platform::Node* answeredNode = nullptr;
        SoundManager::getInstance()->playBGM(Sound::BGM::MAIN);
        InterstitialAdProcedure::showInterstitial(node, ad::PLAY, [&](platform::Node* answered, bool wasShown) {
            answeredNode = answered;
            shown = wasShown;
        });
        EXPECT_FALSE(SoundManager::getInstance()->isBGMPlaying()) << "the music stops for the ad";
        EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 1) << "the overlay stays until the answer";
        // The extra reference keeps the node alive until the callback, even if its scene lets go
        // of it meanwhile.
        EXPECT_EQ(node->getReferenceCount(), references + 1);
        deliverAnswers();
        // The optional is still empty if the callback never ran, so this also catches a missing
        // answer.
        ASSERT_EQ(shown, std::optional<bool>(c.answer == 1));
        EXPECT_EQ(answeredNode, node);
        EXPECT_EQ(node->getReferenceCount(), references);
        EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 0);
        EXPECT_TRUE(SoundManager::getInstance()->isBGMPlaying()) << "music 0 plays again";
        EXPECT_EQ(UserDefaultUtil::getPlayCountForInterstitialAd(), c.playsAfter);
        EXPECT_EQ(UserDefaultUtil::getCountForInterstitialAd(), c.resultsAfter);
        node->release();
    }
}

TEST_F(InterstitialAdProcedureTest, ANullNodeComesBackNull)
{
    // The check inside the callback would pass unnoticed if it were never called; the flag shows
    // that a null node still gets its answer.
    bool called = false;
    InterstitialAdProcedure::showInterstitial(nullptr, ad::RESULT, [&](platform::Node* answered, bool) {
        called = true;
        EXPECT_EQ(answered, nullptr);
    });
    deliverAnswers();
    EXPECT_TRUE(called);
}

TEST_F(InterstitialAdProcedureTest, AVideoOfflineFailsAtOnceWithoutAskingOrCovering)
{
    javaSide->network().setStatus(0);
    std::optional<bool> watched;
    AdManager::getInstance()->showVideo([&](bool answer) { watched = answer; });
    // No frame has run and no answer was delivered, so the false came from within the call itself.
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 0);
    EXPECT_TRUE(callsOf(ADS, "showVideo").empty());

    javaSide->network().setStatus(1);
    // Clears the offline answer, so the true below can only come from the second video.
    watched.reset();
    startScene();
    AdManager::getInstance()->showVideo([&](bool answer) { watched = answer; });
    EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 1);
    EXPECT_EQ(callsOf(ADS, "showVideo").size(), 1u);
    deliverAnswers();
    EXPECT_EQ(watched, std::optional<bool>(true));
    EXPECT_EQ(LoadingManager::getInstance()->getNestingCount(), 0);
}

} // namespace
