/*
 * Checks the queue of failed requests that is kept in an enciphered file and sent again later. A
 * request enters it when it is marked for caching and got no answer at all. The file holds a JSON
 * array of strings, each of them again a JSON object with the request's type, body and player id.
 * Loading rebuilds the requests it can and skips the other entries, and resending drops those of
 * another player. The tests read the file through plainFile and watch the local test server to see
 * what was really sent.
 */
#include "tests/player/web/WebApiFixture.h"

#include "core/FileUtils.h"
#include "player/web/PlinkoraService.h"
#include "player/web/PlinkoraServiceFailureCache.h"
#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceUserLoginRequest.h"

#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>

using player_test::WebApiFixture;

namespace {

// A local port on which the tests expect no listener: the connection fails without an HTTP answer,
// which is reported as code 0.
constexpr const char* REFUSED = "https://127.0.0.1:1/v1/game/global_info";

class FailureCacheTest : public WebApiFixture {
protected:
    void SetUp() override
    {
        WebApiFixture::SetUp();
        cache = PlinkoraServiceFailureCache::sharedCache();
    }

    static zf::core::Cipher* cacheCipher() { return cipher::create(cipher::Type::SERVICE_CACHE); }

    std::string plainFile() const
    {
        std::string text = files()->getStringFromFile(cache->getCacheName());
        // The file ends with one character that is not part of the enciphered text and is cut off
        // first. The check is needed because pop_back on an empty string is undefined.
        if (!text.empty()) {
            text.pop_back();
        }
        return cacheCipher()->decrypt(text);
    }

    // Sends the request and waits for its answer; the failure code, or none on success.
    std::optional<int> sendAndWait(PlinkoraRequest* request)
    {
        bool done = false;
        std::optional<int> failure;
        PlinkoraService::request(
            request, [&done](const std::vector<char>&) { done = true; },
            [&](int code) {
                // The code is stored before done is set, so the wait cannot end with the failure
                // still missing.
                failure = code;
                done = true;
            });
        EXPECT_TRUE(runFramesUntil([&done] { return done; }));
        return failure;
    }

    // Waits until the server has seen `count` requests in all, then a little longer.
    void waitForRequests(std::size_t count)
    {
        ASSERT_TRUE(runFramesUntil([&] { return server.received().size() >= count; }));
        // The extra frames give a surplus request time to arrive, so that an exact count checked
        // afterwards means something.
        runFrames(5);
    }

    PlinkoraServiceFailureCache* cache = nullptr;
};

TEST_F(FailureCacheTest, OnlyMarkedRequestsWithoutAnswerAreQueuedOnceAndSentAgain)
{
    answer("v1/game/global_info", "{}");
    // Frames drain the autorelease pool: the test keeps its own references.
    platform::Vector<PlinkoraRequest*> kept;
    auto* marked = ServiceGameGlobalInfoRequest::create();
    kept.pushBack(marked);
    marked->setCacheIfFailed(true);
    marked->setUrl(REFUSED);
    auto* unmarked = ServiceGameGlobalInfoRequest::create();
    kept.pushBack(unmarked);
    unmarked->setUrl(REFUSED);
    server.answer("/v1/game/global_info_broken", 500, "");
    auto* httpError = ServiceGameGlobalInfoRequest::create();
    kept.pushBack(httpError);
    httpError->setCacheIfFailed(true);
    httpError->setUrl(server.url("/v1/game/global_info_broken"));

    EXPECT_EQ(sendAndWait(marked), 0);
    // The same request fails twice but must be stored once, as the single entry below shows.
    EXPECT_EQ(sendAndWait(marked), 0);
    EXPECT_EQ(sendAndWait(unmarked), 0);
    // This request is marked too, but a 500 is an answer, so it is not queued.
    EXPECT_EQ(sendAndWait(httpError), 500);

    // The entry is a JSON text inside a JSON string, hence the escaped quotes. Type 1 is the
    // global info request, whose body and player id are empty.
    EXPECT_EQ(plainFile(), R"(["{\"type\":1,\"json\":\"\",\"unique_id\":\"\"}"])");
    ASSERT_EQ(cache->load().size(), 1u);

    const std::size_t before = server.received().size();
    // Points the kept request at the server, which has had an answer ready for this path since the
    // start of the test.
    marked->setUrl(server.url("/v1/game/global_info"));
    cache->resendAllCachedRequests();
    // The file is emptied as soon as the resend starts, before an answer has come; the last check
    // shows that success does not put the entry back.
    EXPECT_EQ(plainFile(), "[]");
    waitForRequests(before + 1);
    EXPECT_EQ(server.received().size(), before + 1);
    EXPECT_EQ(server.received().back().target, "/v1/game/global_info");
    EXPECT_EQ(plainFile(), "[]");
}

TEST_F(FailureCacheTest, RequestsOfAnotherPlayerAreDroppedNotSent)
{
    platform::Vector<PlinkoraRequest*> kept;
    auto* login = ServiceUserLoginRequest::create("Ann", "en", "JP");
    kept.pushBack(login);
    login->setCacheIfFailed(true);
    login->setUrl(REFUSED);
    EXPECT_EQ(sendAndWait(login), 0);
    EXPECT_NE(plainFile().find(R"(\"unique_id\":\"player-1\")"), std::string::npos);

    // The stored entry carries player-1. With another player signed in it no longer matches, so
    // the resend must discard it rather than send it under the wrong account.
    javaSide->gameServices().setPlayerId("player-2");
    login->setUrl(server.url("/v1/user/login"));
    cache->resendAllCachedRequests();
    // Nothing is expected to arrive, so there is no event to wait for; the frames only leave time
    // for a wrongly sent request to show up.
    runFrames(30);

    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(plainFile(), "[]");
}

// The JSON string of a text.
std::string quoted(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str());
    return buffer.GetString();
}

std::string entry(const std::string& type, const std::string& json, const std::string& playerId)
{
    // The type is inserted raw, so a caller can also pass a quoted one. The body is quoted once as
    // a field and once more with the whole entry, which gives the nesting the file uses.
    return quoted("{\"type\":" + type + ",\"json\":" + quoted(json) + ",\"unique_id\":" + quoted(playerId) + "}");
}

TEST_F(FailureCacheTest, FileEntriesAreRebuiltWhenTheyCanBe)
{
    const std::string login = R"({"name":"N \"q\"","language":"de","country_code":"AT"})";
    // Of the nine entries two survive: the type 1 entry, even without a player id, and the login
    // of player-1. Dropped are the login of player-0, a login with an empty object, types 3 and
    // 13, a string that is not JSON, the bare number 7 and a type given as a string.
    const std::string plain = "[" + quoted(R"({"type":1,"json":""})") + "," + entry("2", login, "player-1") + "," +
        entry("2", login, "player-0") + "," + entry("2", "{}", "") + "," + entry("3", "{}", "player-1") + "," +
        entry("13", "", "") + "," + quoted("not json") + ",7," + entry("\"1\"", "", "") + "]";
    ASSERT_TRUE(zf::core::FileUtils::save(cache->getCacheName(), cacheCipher()->encrypt(plain)));

    const PlinkoraServiceFailureCache::Queue queue = cache->load();

    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.at(0)->getRequestType(), service::request::GAME_GLOBAL_INFO);
    EXPECT_EQ(queue.at(0)->getJson(), "");
    EXPECT_EQ(queue.at(1)->getRequestType(), service::request::USER_LOGIN);
    EXPECT_EQ(queue.at(1)->getJson(), R"({"name":"N \"q\"","language":"de","country_code":"AT"})");
    // The platform and the player id are not in the stored body; they are added when the request
    // data is built. The fields come in alphabetical order.
    EXPECT_EQ(plainTextOf(queue.at(1)->getRequestData()),
              "country_code=AT&language=de&name=N \"q\"&platform=2&unique_id=player-1");
}

TEST_F(FailureCacheTest, UnreadableFilesGiveAnEmptyQueue)
{
    // An empty file, text that was never enciphered, and a properly enciphered object where an
    // array belongs: each must give an empty queue.
    for (const std::string& content : {std::string(), std::string("garbage"), cacheCipher()->encrypt("{}")}) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(zf::core::FileUtils::save(cache->getCacheName(), content));
        EXPECT_EQ(cache->load().size(), 0u);
    }
}

} // namespace
