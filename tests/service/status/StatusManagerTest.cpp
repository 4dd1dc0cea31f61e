/*
 * Serves status files from the test web service and checks what StatusManager's getters return
 * after each download. The manager is a singleton, so its data carries over from one download to
 * the next until destroyInstance() is called, and some tests rely on that. The retry test starts
 * downloads and network notices by hand and runs frames in between, because the order of those
 * events is what it checks.
 */
#include "service/status/StatusManager.h"
#include "core/web/NetworkManager.h"
#include "service/cloud/StorageHost.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class StatusManagerTest : public service_test::ServiceFixture {
protected:
    // Counted at the server, so a download() that sends nothing does not raise it.
    std::size_t statusRequests() const { return requestsOf(storage.statusPath()); }
    void download(int status, const std::string& body) { downloadStatusFile(status, body); }
};

TEST_F(StatusManagerTest, AFileResolvesToThisPlatformsValuesAndEachDefault)
{
    struct Case {
        const char* body;
        const char* version;
        bool force;
        int informationId;
        const char* informationImage;
        const char* houseAdImage;
        const char* houseAdLink;
        bool reviewEnabled;
        int reviewThreshold;
        int resultThreshold;
    };
    // The "{}" row shows the defaults, with 24 as the review threshold, and the other rows differ
    // only where their file supplies a usable value. The result threshold 2.0 reads as 0 while 4
    // reads as 4, so a number written with a fraction is not taken. A "version" that is a string
    // instead of an object leaves the version empty without spoiling the other sections.
    const Case cases[] = {
        {"{}", "", false, 0, "", "", "", false, 24, 0},
        {R"({"version":{"ios":"9.0","android":"2.1.0","android_force":true}})", "2.1.0", true, 0, "", "", "", false, 24,
         0},
        {R"({"information":{"ios":{"id":3},"android":{"id":7,"image_url":"https://news.example/7.png"}}})", "", false,
         7, "https://news.example/7.png", "", "", false, 24, 0},
        // Only the flexible picture is read, and only secure addresses.
        {R"({"house_ad":{"image_url":"https://ad.example/a.png"}})", "", false, 0, "", "", "", false, 24, 0},
        {R"({"house_ad":{"flexible_image_url":"https://ad.example/f.png","link_url":{"android":"http://shop.example"}}})",
         "", false, 0, "", "https://ad.example/f.png", "", false, 24, 0},
        // A review section without "android" reads threshold 0, not 24.
        {R"({"review":{"ios":{"display_enable":true,"clear_stage_threshold":5}}})", "", false, 0, "", "", "", false, 0,
         0},
        {R"({"review":{"android":{"display_enable":true,"clear_stage_threshold":30}}})", "", false, 0, "", "", "", true,
         30, 0},
        {R"({"interstitial_ad":{"result_spot":{"threshold":2.0}}})", "", false, 0, "", "", "", false, 24, 0},
        {R"({"interstitial_ad":{"result_spot":{"threshold":4}},"version":"2.0"})", "", false, 0, "", "", "", false, 24,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Without a new instance, a value left by the previous case could pass for a default.
        StatusManager::destroyInstance();
        download(200, c.body);
        StatusManager* status = StatusManager::getInstance();
        EXPECT_EQ(status->getVersion().version, c.version);
        EXPECT_EQ(status->getVersion().force, c.force);
        EXPECT_EQ(status->getInformation().id, c.informationId);
        EXPECT_EQ(status->getInformation().imageUrl, c.informationImage);
        EXPECT_EQ(status->getHouseAd().imageUrl, c.houseAdImage);
        EXPECT_EQ(status->getHouseAd().linkUrl, c.houseAdLink);
        EXPECT_EQ(status->getReview().displayEnable, c.reviewEnabled);
        EXPECT_EQ(status->getReview().clearStageThreshold, c.reviewThreshold);
        EXPECT_EQ(status->getInterstitialAd().resultSpot.threshold, c.resultThreshold);
    }
}

TEST_F(StatusManagerTest, AFileThatIsNoObjectResetsKeptDataWhileABodyThatIsNoJsonChangesNothing)
{
    StatusManager* status = StatusManager::getInstance();
    EXPECT_EQ(status->getInformation().id, 0) << "defaults before any download";
    EXPECT_EQ(status->getReview().clearStageThreshold, 24);
    const std::string kept = R"({"information":{"android":{"id":7}},"interstitial_ad":{"display_enable":true}})";
    // "[1, 2]" and "5" are valid JSON, so they count as files without any section and bring back
    // the defaults. Text that cannot be parsed, the empty body included, leaves the earlier data
    // alone.
    const struct {
        const char* body;
        bool resets;
    } cases[] = {{"{}", true}, {"[1, 2]", true}, {"5", true}, {"not json", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Loaded anew in each round, since a resetting body in the round before has wiped it.
        download(200, kept);
        download(200, c.body);
        EXPECT_EQ(status->getInformation().id, c.resets ? 0 : 7);
        EXPECT_EQ(status->getInterstitialAd().displayEnable, !c.resets);
        EXPECT_EQ(status->getReview().clearStageThreshold, 24);
    }
}

TEST_F(StatusManagerTest, AFailedStartDownloadsAgainOnceTheNetworkReturnsAndNotAfterASuccess)
{
    storage.serveStatusFile("", 500);
    // Holding the answer keeps the first request open, so the second download() call surely
    // arrives while one is under way.
    server.fault(storage.statusPath(), test_support::TestWebService::Fault::HOLD);
    StatusManager::getInstance()->download();
    StatusManager::getInstance()->download();
    ASSERT_TRUE(runFramesUntil([&] { return statusRequests() == 1; }));
    // Releases the held request, which then ends with status 500 and leaves the manager waiting
    // for the network.
    server.clearFault(storage.statusPath());
    ASSERT_TRUE(runFramesUntil([] { return !StatusManager::getInstance()->isDownloading(); }));
    EXPECT_EQ(statusRequests(), 1u) << "one request while one is under way";

    // The good file has to be in place before the notice, because the notice itself starts the
    // next download.
    storage.serveStatusFile(R"({"version":{"android":"3.0"}})");
    javaSide->network().notifyStatus(0);
    deliverAnswers();
    EXPECT_EQ(statusRequests(), 1u) << "no network: nothing";
    javaSide->network().notifyStatus(1);
    deliverAnswers();
    ASSERT_TRUE(runFramesUntil([] { return StatusManager::getInstance()->getVersion().version == "3.0"; }));
    EXPECT_EQ(statusRequests(), 2u);

    javaSide->network().notifyStatus(1);
    deliverAnswers();
    EXPECT_FALSE(StatusManager::getInstance()->isDownloading()) << "a success stops the watching";

    download(500, "");
    javaSide->network().notifyStatus(1);
    deliverAnswers();
    EXPECT_FALSE(StatusManager::getInstance()->isDownloading())
        << "a failure after a success keeps the data and does not watch";
    // The three are the failed start, the retry that brought 3.0 and the failed download just
    // above; the notices after the success added none.
    EXPECT_EQ(statusRequests(), 3u);
    EXPECT_EQ(StatusManager::getInstance()->getVersion().version, "3.0");
}

TEST_F(StatusManagerTest, WithoutAnAddressNothingIsAskedAndALaterAddressIsFetched)
{
    StorageHost::pointAt("", "");
    StatusManager::getInstance()->download();
    // A few frames give a wrongly started request time to reach the server before the count is
    // read.
    runFrames(5);
    EXPECT_EQ(statusRequests(), 0u);
    // The attempt without an address must not block later ones, so the same manager is asked again
    // once there is a host.
    pointStorageAtServer();
    download(200, R"({"version":{"android":"1.2"}})");
    EXPECT_EQ(StatusManager::getInstance()->getVersion().version, "1.2");
}

} // namespace
