#include "service/cloud/AWSUtil.h"
#include "platform/storage/Clock.h"
#include "platform/storage/FileUtils.h"
#include "service/cloud/AWSCache.h"
#include "service/cloud/StorageHost.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::ObjectStorageStandIn;
using platform::PushTopicsStandIn;

class AWSUtilTest : public service_test::ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        // The shared caches outlive a single test, so entries left in memory by an earlier one
        // could refuse a play that this test expects to be allowed.
        AWSCache::purgeSharedCaches();
        // With the zone fixed to UTC, the calendar date read from the clock is the one given to
        // setDay(), wherever the tests run.
        platform::Clock::setTimeZone("UTC");
    }

    void TearDown() override
    {
        AWSCache::purgeSharedCaches();
        ServiceFixture::TearDown();
    }

    // Noon UTC of the day.
    static void setDay(int year, int month, int day)
    {
        std::tm date {};
        // std::tm counts years from 1900 and months from 0, so 10 May 2023 is stored as 123, 4,
        // 10.
        date.tm_year = year - 1900;
        date.tm_mon = month - 1;
        date.tm_mday = day;
        date.tm_hour = 12;
        // timegm() reads the fields as UTC, where mktime() would apply the machine's own zone.
        platform::Clock::setTime(timegm(&date));
    }

    std::string cacheFile(const std::string& name) const { return writableDir + name + ".plist"; }

    // A missing file and a file stamped with the default time give the same value, so a result
    // that differs from the default shows that the file exists and was written after the stamp.
    static std::filesystem::file_time_type writtenAt(const std::string& path)
    {
        return std::filesystem::exists(path) ? std::filesystem::last_write_time(path)
                                             : std::filesystem::file_time_type {};
    }

    // The cache's dates, as its file holds them.
    static std::vector<std::string> datesIn(const std::string& path)
    {
        std::vector<std::string> dates;
        for (const auto& [date, ids] : platform::FileUtils::getInstance()->getValueMapFromFile(path)) {
            dates.push_back(date);
        }
        // Sorting keeps the comparisons independent of the order in which the map yields its
        // dates.
        std::sort(dates.begin(), dates.end());
        return dates;
    }
};

TEST_F(AWSUtilTest, UploadsGoPublicUnderTheirKeysAndReportTheirResult)
{
    // One entry is used per upload, in order: the empty text lets the first succeed, the error
    // text makes the second fail.
    javaSide->objectStorage().setNextErrors({"", "Access Denied"});
    std::vector<bool> results;
    AWSUtil::uploadCraftStageImage("12", "345", "/tmp/stage.png", [&](bool ok) { results.push_back(ok); });
    deliverAnswers();
    AWSUtil::uploadProfilePicture("12", "/tmp/picture.png", [&](bool ok) { results.push_back(ok); });
    deliverAnswers();
    EXPECT_EQ(results, (std::vector<bool> {true, false})) << "a failed upload is a failure";
    const std::vector<ObjectStorageStandIn::Upload> uploads = javaSide->objectStorage().getUploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].bucket, AWSUtil::S3_BUCKET);
    EXPECT_EQ(uploads[0].key, "users/12/stages/345.png");
    EXPECT_EQ(uploads[1].key, "users/12/profile/picture_150.png");
    for (const auto& upload : uploads) {
        EXPECT_EQ(upload.contentType, "image/png");
        EXPECT_EQ(upload.cacheControl, "max-age=86400");
        EXPECT_EQ(upload.acl, "public-read");
    }
    EXPECT_EQ(uploads[1].filePath, "/tmp/picture.png");
}

TEST_F(AWSUtilTest, IdsThatCouldLeaveTheirFolderUploadNothingAndHaveNoAddress)
{
    // One character more than the longest id accepted, as the 64-character id at the end of the
    // test passes.
    const std::string tooLong(65, 'a');
    for (const std::string& id :
         {std::string(), std::string("../12"), std::string("a/b"), std::string("12 3"), tooLong}) {
        SCOPED_TRACE(id);
        std::vector<bool> results;
        AWSUtil::uploadCraftStageImage(id, "345", "/tmp/stage.png", [&](bool ok) { results.push_back(ok); });
        // The stage id becomes part of the key too, so it has to pass the same check as the user
        // id.
        AWSUtil::uploadCraftStageImage("12", id, "/tmp/stage.png", [&](bool ok) { results.push_back(ok); });
        AWSUtil::uploadProfilePicture(id, "/tmp/picture.png", [&](bool ok) { results.push_back(ok); });
        // deliverAnswers() has not run yet, so these three results came from callbacks called
        // before the uploads returned.
        EXPECT_EQ(results, (std::vector<bool> {false, false, false})) << "failed at once";
        EXPECT_EQ(AWSUtil::getProfilePictureUrl(id), "");
    }
    // An empty file path stops the upload even with a valid id. Delivering answers afterwards
    // gives a wrongly queued upload the chance to show up in the list.
    AWSUtil::uploadProfilePicture("12", "");
    deliverAnswers();
    EXPECT_TRUE(javaSide->objectStorage().getUploads().empty());
    EXPECT_TRUE(AWSUtil::isValidId(std::string(64, 'a') + "") && AWSUtil::isValidId("A-z_09"));
}

TEST_F(AWSUtilTest, PictureAddressesArePathStyleUnderTheBucketForTheKnownSizes)
{
    // The host ends in a slash, yet the expected addresses have a single one before the bucket, so
    // joining the two must not double it.
    StorageHost::pointAt("https://storage.example/", "");
    const std::string base = "https://storage.example/" + AWSUtil::S3_BUCKET + "/";
    EXPECT_EQ(AWSUtil::getProfilePictureUrl("12"), base + "users/12/profile/picture_150.png");
    EXPECT_EQ(AWSUtil::getProfilePictureUrlWithSize("12", "150"), AWSUtil::getProfilePictureUrl("12"));
    EXPECT_EQ(AWSUtil::getProfilePictureUrlWithSize("12", "80"), base + "users/12/profile/picture_80.png");
    EXPECT_EQ(AWSUtil::getProfilePictureUrlWithSize("12", "120"), base + "users/12/profile/picture_120.png");
    // A size has to match as a whole: "150/../x" begins with a known size and still gives no
    // address.
    for (const char* size : {"50", "", "150/../x"}) {
        EXPECT_EQ(AWSUtil::getProfilePictureUrlWithSize("12", size), "") << size;
    }
}

TEST_F(AWSUtilTest, TheCloudSetUpNamesItsRegionsAndThePool)
{
    AWSUtil::configure();
    const auto configure = callsOf("jp/co/zofarin/libzfcore/aws/AWSCoreManager", "configure");
    ASSERT_EQ(configure.size(), 1u);
    // The JSON is compared as text, so the order of its members counts as well as their values.
    // The pool id is spliced in between the two literals.
    EXPECT_EQ(configure[0].stringAt(0),
              R"({"defaults":{"region":"us-west-2"},"cognito":{"region":"us-east-1","identityPoolId":")" +
                  AWSUtil::COGNITO_IDENTITY_POOL_ID + "\"}}");
}

TEST_F(AWSUtilTest, APlayIsLoggedOncePerKindInAWindowOfFourDates)
{
    struct Step {
        int year;
        int month;
        int day;
        const char* stage;
        bool allowed;
    };
    // The steps build on each other. On 13 May the window runs from the 10th to the 13th, so the
    // play of the 10th still refuses "100"; on the 14th it starts at the 11th and the stage is
    // allowed again. Ids are compared as text, which makes "0100" a stage of its own.
    const Step steps[] = {
        {2023, 5, 10, "100", true},  {2023, 5, 10, "100", false}, {2023, 5, 10, "0100", true},
        {2023, 5, 13, "100", false}, {2023, 5, 14, "100", true},  {2023, 5, 14, "100", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.day) + " " + step.stage);
        setDay(step.year, step.month, step.day);
        EXPECT_EQ(AWSUtil::craft::canSendCraftGameLog(step.stage), step.allowed);
    }
    // The play allowed on the 14th also removed the entry of the 10th, which had left the window.
    EXPECT_EQ(datesIn(cacheFile(AWSUtil::CRAFT_PLAY_CACHE_NAME)), (std::vector<std::string> {"20230514"}));
    EXPECT_TRUE(AWSUtil::craft::canSendCraftClearLog("100")) << "the clear log is counted apart";

    // Only the copy in memory goes. The refusals below come from the files, and the one for the
    // clear log shows that asking canSendCraftClearLog() above had already recorded the play.
    AWSCache::purgeSharedCaches();
    EXPECT_FALSE(AWSUtil::craft::canSendCraftGameLog("100")) << "a restart reads the cache again";
    EXPECT_FALSE(AWSUtil::craft::canSendCraftClearLog("100"));
}

TEST_F(AWSUtilTest, TheWindowCountsCalendarDatesAcrossALeapDayAndDropsFutureDates)
{
    struct Case {
        int year;
        const char* kept;
        const char* dropped;
    };
    // Four dates ending on 1 March reach back to 27 February in 2024, which has a 29th, and to 26
    // February in 2023. The dropped date is the day before the window in each case.
    for (const Case& c : {Case {2024, "20240227", "20240226"}, Case {2023, "20230226", "20230225"}}) {
        SCOPED_TRACE(c.year);
        AWSCache::purgeSharedCaches();
        // The purge leaves the file in place, so it is removed to keep the first year's dates out
        // of the second round.
        std::filesystem::remove(cacheFile("window"));
        platform::ValueMap logged;
        for (const char* date : {c.kept, c.dropped, "20990101"}) {
            logged[date] = platform::Value(platform::ValueVector {platform::Value("7")});
        }
        AWSCache::sharedCache("window")->updateData(logged);
        setDay(c.year, 3, 1);
        // The 3 is the number of days before today, which with today makes four dates. The answer
        // is a refusal, but the expired and future dates are still removed from the file.
        EXPECT_FALSE(AWSUtil::craft::canSendCraftLog("window", 3, "7")) << "logged on the first date of the window";
        EXPECT_EQ(datesIn(cacheFile("window")), (std::vector<std::string> {c.kept}));
    }
}

TEST_F(AWSUtilTest, AnAllowedPlayAfterAPurgeWritesTheCacheOnceAndARefusalWritesNothing)
{
    platform::ValueMap logged;
    logged["20230501"] = platform::Value(platform::ValueVector {platform::Value("1")});
    AWSCache::sharedCache(AWSUtil::CRAFT_PLAY_CACHE_NAME)->updateData(logged);
    const std::string path = cacheFile(AWSUtil::CRAFT_PLAY_CACHE_NAME);
    // Stamping the file with the default time makes a later write visible without waiting for the
    // file clock to move on.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type {});
    // The window now starts on 7 May, so the entry of 1 May has expired and goes when the play of
    // "2" is recorded.
    setDay(2023, 5, 10);
    EXPECT_TRUE(AWSUtil::craft::canSendCraftGameLog("2"));
    const auto written = writtenAt(path);
    EXPECT_NE(written, std::filesystem::file_time_type {});
    EXPECT_EQ(datesIn(path), (std::vector<std::string> {"20230510"}));
    std::filesystem::last_write_time(path, std::filesystem::file_time_type {});
    EXPECT_FALSE(AWSUtil::craft::canSendCraftGameLog("2"));
    EXPECT_EQ(writtenAt(path), std::filesystem::file_time_type {}) << "nothing purged, nothing recorded";
}

TEST_F(AWSUtilTest, LogsAndReportsAreCompactMessagesToTheirTopicsAndAFailedPublishIsAFailure)
{
    // The first member of a reply is the error text, empty for success, and the replies are used
    // in order, so the third publish fails.
    javaSide->pushTopics().setNextReplies(
        PushTopicsStandIn::Operation::PUBLISH,
        {platform::ScriptedAnswer<PushTopicsStandIn::Reply>::atOnce({"", "m1"}),
         platform::ScriptedAnswer<PushTopicsStandIn::Reply>::atOnce({"", "m2"}),
         platform::ScriptedAnswer<PushTopicsStandIn::Reply>::atOnce({"Throttled", ""})});
    std::vector<bool> results;
    const auto record = [&](bool ok) { results.push_back(ok); };
    AWSUtil::craft::sendCraftLog("57", AWSUtil::craft::SUCCESS, record);
    deliverAnswers();
    AWSUtil::craft::sendBanReport("57", "9", report::UNDEFINED, record);
    deliverAnswers();
    AWSUtil::craft::sendCraftLog("a/b\"c", AWSUtil::craft::CHALLENGE, record);
    deliverAnswers();
    EXPECT_EQ(results, (std::vector<bool> {true, true, false}));
    const std::vector<PushTopicsStandIn::Message> messages = javaSide->pushTopics().getPublishedMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].target, AWSUtil::CRAFT_LOG_TOPIC_ARN);
    EXPECT_EQ(messages[0].message, R"({"stageId":"57","type":"success"})");
    EXPECT_EQ(messages[0].structure, "");
    EXPECT_EQ(messages[1].target, AWSUtil::REPORT_TOPIC_ARN);
    EXPECT_EQ(messages[1].message, R"({"stage_id":"57","type":"undefined","unique_user_id":"9"})");
    // Both the slash and the quote are escaped in the message. It is recorded here although its
    // publish was answered with an error.
    EXPECT_EQ(messages[2].message, R"({"stageId":"a\/b\"c","type":"challenge"})");
    // Values without a text of their own give an empty string, for log types and report types
    // alike.
    EXPECT_EQ(AWSUtil::craft::stringFromLogType(static_cast<AWSUtil::craft::LogType>(2)), "");
    EXPECT_EQ(report::toString(static_cast<report::Type>(1)), "");
}

} // namespace
