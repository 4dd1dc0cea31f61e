/*
 * Checks EveryplayManager by the calls that reach the Java video class, and EveryplayService by
 * the replay lists it reads from the test web service. Device facts and recording support are
 * scripted through javaSide before the manager is asked. Answers to recording calls arrive with
 * deliverAnswers(), those to list fetches while frames run. The manager is a singleton shared by
 * the tests, so its flags and replay ids are set back before each one.
 */
#include "service/video/EveryplayManager.h"
#include "core/web/ServiceFailureResponse.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/bridge/AndroidLog.h"
#include "service/video/EveryplayService.h"
#include "service/video/EveryplayServiceRequest.h"
#include "service/video/EveryplayServiceResponse.h"
#include "tests/service/ServiceFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* VIDEO = "jp/co/zofarin/libzfcore/video/EveryplayManager";

class EveryplayManagerTest : public service_test::ServiceFixture {
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        recorder = EveryplayManager::getInstance();
        recorder->setAutoRecordingEnabled(true);
        recorder->setManualRecordingEnabled(false);
        recorder->clearReplayVideoId();
    }

    void TearDown() override
    {
        // A recording left running would make the next test's start be refused. The answer to the
        // stop is delivered while the base fixture is still set up.
        if (recorder->isRecording()) {
            recorder->stopRecording(nullptr);
            deliverAnswers();
        }
        ServiceFixture::TearDown();
    }

    void setDevice(const std::string& model, const std::string& manufacturer)
    {
        platform::DeviceStandIn::Facts facts;
        facts.model = model;
        facts.manufacturer = manufacturer;
        javaSide->device().setFacts(facts);
    }

    void setSupported(bool supported)
    {
        // Starts from the current script, so that only the support flag changes and the other
        // settings stay.
        platform::VideoRecordingStandIn::Script script = javaSide->video().getScript();
        script.supported = supported;
        javaSide->video().setScript(script);
    }

    // The ids of the stage's replay list as the answer gives them; the failure's code
    // when there is none.
    std::vector<int> fetchReplayIds(int stage, std::optional<int>* failure)
    {
        bool answered = false;
        std::vector<int> ids;
        EveryplayService::findVideoData(
            EveryplayServiceRequest::create(stage, 1),
            [&](EveryplayServiceResponse* response) {
                answered = true;
                ids = response->getVideoIDs();
            },
            [&](zf::core::ServiceFailureResponse* response) {
                answered = true;
                *failure = response->getStatusCode();
            },
            nullptr);
        // The callbacks write into this function's locals, so frames run here until one of them
        // has been called.
        EXPECT_TRUE(runFramesUntil([&] { return answered; }));
        return ids;
    }

    EveryplayManager* recorder = nullptr;
};

TEST_F(EveryplayManagerTest, TheSetUpSendsTheServiceValuesTenMinutesAndThumbnailsAtTheWindowsAspect)
{
    recorder->initialize();
    const auto setup = callsOf(VIDEO, "setup");
    ASSERT_EQ(setup.size(), 1u);
    // Only the length of the first value is checked, not its text.
    EXPECT_EQ(setup[0].stringAt(0).size(), 40u);
    EXPECT_EQ(callsOf(VIDEO, "setMaxRecordingMinutes").at(0).intAt(0), 10);
    const auto size = callsOf(VIDEO, "setThumbnailSize");
    ASSERT_EQ(size.size(), 1u);
    // 504 * 9 / 16 is 283.5, so the height of 283 fits a 16:9 window with the fraction dropped.
    EXPECT_EQ(size[0].intAt(0), 504);
    EXPECT_EQ(size[0].intAt(1), 283);
    EXPECT_FLOAT_EQ(recorder->getThumbnailInterval(), 0.75f);
    EXPECT_EQ(recorder->getThumbnailRotate(), zf::core::video::Thumbnail::LANDSCAPE);
}

TEST_F(EveryplayManagerTest, TheDeviceListsDecideSupportAndAutomaticRecording)
{
    // The platform reports support throughout the table, so a false from isSupported() comes from
    // the model.
    setSupported(true);
    struct Case {
        const char* model;
        const char* manufacturer;
        bool supported;
        bool deprecated;
    };
    // Unsupported models match as a whole: "HTL23 plus" passes. The deprecated model matches with
    // more text after it but is case-sensitive, as "nexus 10" passes. The manufacturer matches in
    // either case and with text after it, while the shorter "sam" does not.
    const Case cases[] = {
        {"Desktop", "Plinkora", true, false},
        {"HTL23", "Plinkora", false, false},
        {"C5303", "Plinkora", false, false},
        {"HTL23 plus", "Plinkora", true, false},
        {"Nexus 10 (2013)", "Plinkora", true, true},
        {"nexus 10", "Plinkora", true, false},
        {"Desktop", "SAMSUNG", true, true},
        {"Desktop", "Samsung Electronics", true, true},
        {"Desktop", "sam", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.manufacturer);
        setDevice(c.model, c.manufacturer);
        EXPECT_EQ(recorder->isSupported(), c.supported);
        EXPECT_EQ(recorder->isDeprecatedDevice(), c.deprecated);
        // Switched on again for each case, so that finding it off afterwards is the work of
        // initialize() on a deprecated device.
        recorder->setAutoRecordingEnabled(true);
        recorder->initialize();
        EXPECT_EQ(recorder->isAutoRecordingEnabled(), !c.deprecated);
    }
    // A device on neither list is still unsupported when the platform says no.
    setSupported(false);
    setDevice("Desktop", "Plinkora");
    EXPECT_FALSE(recorder->isSupported());
}

TEST_F(EveryplayManagerTest, AStartWhileRecordingIsRefusedAtOnceAndARefusedManualStartEndsManualMode)
{
    setSupported(true);
    // An optional tells a callback that never ran from one that answered false.
    std::optional<bool> automatic;
    recorder->startAutoRecording([&](bool started) { automatic = started; });
    deliverAnswers();
    ASSERT_EQ(automatic, std::optional<bool>(true));
    EXPECT_TRUE(recorder->isAutoRecording());

    recorder->setManualRecordingEnabled(true);
    std::optional<bool> manual;
    // No answers are delivered after this call, so the refusal has to come from the manager
    // itself, which sees the automatic recording under way.
    recorder->startManualRecording([&](bool started) { manual = started; });
    EXPECT_EQ(manual, std::optional<bool>(false)) << "refused before returning";
    EXPECT_FALSE(recorder->isManualRecording());
    EXPECT_TRUE(recorder->isAutoRecording());
    // The refusal also switches manual mode off, while the running automatic recording goes on.
    EXPECT_FALSE(recorder->isManualRecordingEnabled());
}

TEST_F(EveryplayManagerTest, EachMetadataCallSendsOnlyItsOwnMembers)
{
    // The festival number is sent as a string, next to the stage. The later calls repeat neither
    // of them.
    recorder->setFestival(3, "12");
    recorder->setStageNo("5");
    recorder->setVideoTitle("a/b");
    const auto metadata = callsOf(VIDEO, "setMetadata");
    ASSERT_EQ(metadata.size(), 3u);
    EXPECT_EQ(metadata[0].stringAt(0), R"({"festival_id":"3","stage":"12"})");
    EXPECT_EQ(metadata[1].stringAt(0), R"({"stage":"5"})");
    // rfind() from position 0 matches only at the start, so the text of the title itself is left
    // open.
    EXPECT_EQ(metadata[2].stringAt(0).rfind(R"({"title":)", 0), 0u);
}

TEST_F(EveryplayManagerTest, AReplayListGivesOneIdPerVideoAndNoneWhenItCannotBeRead)
{
    struct Case {
        const char* body;
        int status;
        std::vector<int> ids;
    };
    platform::AndroidLog::getInstance().clear();
    // The cases keep only a pointer to this text, so it has to outlive the table. Its depth would
    // exhaust the stack of a parser that recursed once per bracket.
    const std::string deeplyNested(300000, '[');
    // An entry that is an object but has no readable id counts as 0, so the first list gives 5, 0,
    // 0. Entries that are not objects are left out, so the second gives only 7. A body that cannot
    // be read still reaches the success callback, with an empty list; only the 404 reaches the
    // failure callback.
    const Case cases[] = {
        {R"({"results":[{"video":{"id":5}},{"video":{"id":"x"}},{}]})", 200, {5, 0, 0}},
        {R"({"results":[3,{"video":{"id":7}},"x",null,[]]})", 200, {7}},
        {deeplyNested.c_str(), 200, {}},
        {R"({"results":[]})", 200, {}},
        {R"({"other":1})", 200, {}},
        {"not json", 200, {}},
        {R"({"results":[{"video":{"id":9}}]})", 404, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        storage.serveReplayList(12, c.body, c.status);
        std::optional<int> failure;
        EXPECT_EQ(fetchReplayIds(12, &failure), c.ids);
        EXPECT_EQ(failure.has_value(), c.status != 200);
    }
    // One request per case, so neither an unreadable body nor the 404 is asked for again.
    EXPECT_EQ(requestsOf(storage.replayListPath(12)), std::size(cases));
    std::vector<std::string> skips;
    for (const platform::AndroidLog::Line& line : platform::AndroidLog::getInstance().getLines()) {
        if (line.tag == "JsonUtils") {
            skips.push_back(line.text);
        }
    }
    // Only the second list is reported: 3, "x", null and [] are its four skipped entries. The {}
    // in the first list is an object and causes no line.
    EXPECT_EQ(skips, (std::vector<std::string> {"\"results\": 4 of 5 entries are not objects and were skipped"}));
}

TEST_F(EveryplayManagerTest, AnOtherReplayIsDrawnFromTheListAndNoneIsZero)
{
    EXPECT_EQ(recorder->getRandomReplayVideoId(), 0);
    // With a single id in the list the random draw has one possible result.
    recorder->setReplayVideoId({42});
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(recorder->getRandomReplayVideoId(), 42);
    }
    recorder->clearReplayVideoId();
    EXPECT_EQ(recorder->getRandomReplayVideoId(), 0);
}

TEST_F(EveryplayManagerTest, ASceneGivenToAFetchOutlivesItUntilTheAnswer)
{
    storage.serveReplayList(3, R"({"results":[]})");
    platform::Node* scene = platform::Node::create();
    scene->retain();
    // Draining takes away the pool's own reference, leaving the one retained above. Otherwise a
    // drain during the frames below would change the count for reasons unrelated to the fetch.
    platform::AutoreleasePool::getInstance().drain();
    const unsigned int references = scene->getReferenceCount();
    bool answered = false;
    EveryplayService::findVideoData(
        EveryplayServiceRequest::create(3, 1), [&](EveryplayServiceResponse*) { answered = true; }, nullptr, scene);
    // The fetch holds one reference of its own until the answer has come, so a scene released by
    // its owner in the meantime would stay alive.
    EXPECT_EQ(scene->getReferenceCount(), references + 1);
    ASSERT_TRUE(runFramesUntil([&] { return answered; }));
    EXPECT_EQ(scene->getReferenceCount(), references);
    scene->release();
}

} // namespace
