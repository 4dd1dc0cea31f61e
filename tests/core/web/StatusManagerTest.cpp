/*
 * Runs StatusManager::downloadResource against a scripted local HTTP server and checks which of
 * its callbacks run, how often and with what. The fixture points the static RESOURCE_URL at that
 * server for the length of a test and puts the old address back afterwards. A test scripts the
 * answer first, then starts a download and runs frames until a handler has counted itself. The
 * parser callback comes before the success handler, whose argument is the parser's result.
 */
#include "core/web/StatusManager.h"

#include "core/web/StatusData.h"

#include "tests/core/WebServiceFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace std::string_literals;
using zf::core::StatusData;
using zf::core::StatusManager;

namespace {

// Status data as the game makes it: null when the document cannot be read.
class GameStatusData : public StatusData {
public:
    static GameStatusData* create(const rapidjson::Document& document)
    {
        // The bare object and the result of init go together into autoreleaseIfInitialized, so a
        // failed init comes out as null rather than as a half-filled object.
        auto* data = new GameStatusData();
        return platform::autoreleaseIfInitialized(data, data->init(document));
    }
    bool init(const rapidjson::Document& document) override
    {
        if (!StatusData::init(document)) {
            return false;
        }
        // Counts top-level members alone: {"version": {"android": "1.2"}, "house_ad": {}} gives 2.
        // A readable document that is no object gives -1, which keeps it apart from the empty
        // object's 0.
        memberCount = document.IsObject() ? static_cast<int>(document.MemberCount()) : -1;
        return true;
    }

    int memberCount = -1;
};

class StatusManagerTest : public WebServiceFixture {
protected:
    void SetUp() override
    {
        WebServiceFixture::SetUp();
        // Saved before it is overwritten: the address is static, so a changed value would outlive
        // this test and reach the next one.
        _savedUrl = StatusManager::RESOURCE_URL;
        StatusManager::RESOURCE_URL = storage.url("/resources/status.json");
    }
    void TearDown() override
    {
        StatusManager::RESOURCE_URL = _savedUrl;
        WebServiceFixture::TearDown();
    }

    // Counts instead of flags, so a callback that runs twice shows up.
    struct Outcome {
        int parses = 0;
        bool parseError = false;
        int successes = 0;
        std::optional<int> memberCount; // empty when the result was null
        int failures = 0;
        int statusCode = 0;

        // Leaves parses out: a download counts as answered when one of the two final handlers has
        // run, not when the parser has.
        int calls() const { return successes + failures; }
    };

    // Shared with the callbacks, so an answer that comes after a failed wait has somewhere to go.
    std::shared_ptr<Outcome> download(bool withSuccessHandler = true)
    {
        auto outcome = std::make_shared<Outcome>();
        // Stays an empty std::function when no success handler is wanted, and is passed on like
        // that.
        std::function<void(StatusData*)> onSuccess;
        if (withSuccessHandler) {
            onSuccess = [outcome](StatusData* data) {
                ++outcome->successes;
                if (data != nullptr) {
                    // The cast holds because the parser passed below makes nothing but
                    // GameStatusData.
                    outcome->memberCount = static_cast<GameStatusData*>(data)->memberCount;
                }
            };
        }
        StatusManager::getInstance()->downloadResource(
            [outcome](const rapidjson::Document& document) -> StatusData* {
                ++outcome->parses;
                // Noted before create, so the parse error is known even when the result is null.
                outcome->parseError = document.HasParseError();
                return GameStatusData::create(document);
            },
            onSuccess,
            [outcome](int statusCode) {
                ++outcome->failures;
                outcome->statusCode = statusCode;
            });
        return outcome;
    }

    // Waits for the first final handler, then runs two more frames so that a second, unwanted call
    // would still be counted. The checks are EXPECT because ASSERT needs a function returning
    // void; after a failed wait the caller still gets the outcome, with its counts at zero.
    std::shared_ptr<Outcome> downloadAndWait()
    {
        auto outcome = download();
        EXPECT_TRUE(runFramesUntil([&] { return outcome->calls() > 0; }));
        runFrames(2);
        EXPECT_EQ(outcome->calls(), 1);
        return outcome;
    }

    // The status file is a plain GET with no pinned certificate; served over
    // HTTP here, since the system trust store does not know the test certificates.
    ScriptedHttpServer storage {""};

private:
    std::string _savedUrl;
};

TEST_F(StatusManagerTest, TheParserSeesTheDocumentAndOnSuccessItsResult)
{
    struct Case {
        std::string body;
        bool parseError;
        std::optional<int> memberCount;
    };
    // The s suffix keeps the bytes behind the NUL: that body has 17 characters, where a plain
    // literal would end after the 8 of {"a": 1}. It must still parse with one member. The last two
    // bodies cannot be parsed, yet they count as a success with a null result, not as a failure.
    const Case cases[] = {
        {"{}", false, 0},
        {R"({"version": {"android": "1.2"}, "house_ad": {}})", false, 2},
        {"{\"a\": 1}\0trailing"s, false, 1},
        {"maintenance", true, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        storage.answer("/resources/status.json", 200, c.body);
        const auto outcome = downloadAndWait();
        EXPECT_EQ(outcome->parses, 1);
        EXPECT_EQ(outcome->parseError, c.parseError);
        EXPECT_EQ(outcome->successes, 1);
        EXPECT_EQ(outcome->memberCount, c.memberCount);
        EXPECT_EQ(outcome->failures, 0);
    }
    EXPECT_EQ(storage.received().back().method, "GET");
    EXPECT_EQ(storage.received().back().target, "/resources/status.json");
}

TEST_F(StatusManagerTest, AFailedDownloadReachesOnErrorWithItsCode)
{
    storage.answer("/resources/status.json", 404, "NoSuchKey");
    const auto outcome = downloadAndWait();
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->statusCode, 404);
    // The body of the 404 answer does not reach the parser.
    EXPECT_EQ(outcome->parses, 0);
    EXPECT_EQ(outcome->successes, 0);
}

TEST_F(StatusManagerTest, WithoutOnSuccessNothingIsParsed)
{
    storage.answer("/resources/status.json", 200, "{}");
    // With no handler to wait for, the proof comes from the second download: two requests arrived,
    // and this one left no trace.
    const auto unhandled = download(false);
    // The client answers in order, so this one comes back after the first.
    downloadAndWait();
    EXPECT_EQ(storage.received().size(), 2u);
    EXPECT_EQ(unhandled->parses, 0);
    EXPECT_EQ(unhandled->calls(), 0);
}

TEST_F(StatusManagerTest, WithoutAnAddressNothingHappens)
{
    StatusManager::RESOURCE_URL.clear();
    const auto unsent = download();
    runFrames(5);
    EXPECT_EQ(unsent->parses + unsent->calls(), 0);
    // Once the address is set, one request reaches the server: the empty one sent nothing.
    StatusManager::RESOURCE_URL = storage.url("/resources/status.json");
    storage.answer("/resources/status.json", 200, "{}");
    EXPECT_EQ(downloadAndWait()->successes, 1);
    EXPECT_EQ(storage.received().size(), 1u);
    // Asked again at the end, since a late answer to the empty address would have been counted by
    // now.
    EXPECT_EQ(unsent->calls(), 0);
}

TEST_F(StatusManagerTest, WithoutAParserOnSuccessGetsNull)
{
    storage.answer("/resources/status.json", 200, "{}");
    int successes = 0;
    // Starts false, so it turns true only if the handler ran and was given null.
    bool receivedNull = false;
    StatusManager::getInstance()->downloadResource(
        nullptr,
        [&](StatusData* data) {
            ++successes;
            receivedNull = data == nullptr;
        },
        nullptr);
    ASSERT_TRUE(runFramesUntil([&] { return successes > 0; }));
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(receivedNull);
}

} // namespace
