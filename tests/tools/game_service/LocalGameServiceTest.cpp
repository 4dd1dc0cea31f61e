/*
 * Runs the local game service on real TLS connections and speaks to it as the game does, with
 * enciphered form bodies for the API and plain GETs for storage. Each test has its own folder,
 * which holds the store, the certificate and the uploads, so starting a second service on it shows
 * what survives a restart. The tests cover the seeded answers, changes, time on the game's clock,
 * certificates, bad requests, many clients at once, and a damaged or interrupted store. The last
 * one starts the service as a separate process, because it has to be killed in the middle of its
 * work.
 */
#include "tools/game_service/LocalGameService.h"

#include "app/common/CipherKeys.h"
#include "core/Cipher.h"
#include "platform/storage/Clock.h"
#include "service/cloud/AWSUtil.h"
#include "tests/support/TestWebService.h"
#include "tools/game_service/ServiceCertificate.h"

#include <gmock/gmock.h>
#include <httplib.h>
// Brought in by httplib.h through <arpa/nameser.h>; it would hide the method names.
#undef DELETE
#include <rapidjson/document.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Passed on to the spawned service so that it runs with the test's own environment.
extern char** environ;

namespace {

using game_service::LocalGameService;
using test_support::TestWebService;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr long long WEEK_SECONDS = 7LL * 24 * 60 * 60;
// A fixed second for the tests that set the clock, so elapsed and remaining times come out exact.
constexpr long long START = 1800000000;

// Leaves the game's clock running on the system clock once a test that set it ends.
struct SystemClockAfterwards {
    // A destructor also runs when a failed ASSERT leaves the test early, so a stopped clock does
    // not leak into the next test.
    ~SystemClockAfterwards() { platform::Clock::useSystemClock(); }
};

// Reads all bytes unchanged; a file that cannot be opened gives an empty string.
std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A client that trusts one certificate file only.
std::unique_ptr<httplib::SSLClient> clientOf(int port, const std::string& certificateFile)
{
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    client->set_ca_cert_path(certificateFile.c_str());
    // With verification on, a certificate that does not match the file ends the connection, and
    // the caller gets an empty Result instead of a status.
    client->enable_server_certificate_verification(true);
    client->set_read_timeout(10, 0);
    return client;
}

std::unique_ptr<httplib::SSLClient> clientOf(LocalGameService& service)
{
    return clientOf(service.service().port(), service.certificateFile());
}

// Opens a new connection for each request. The Result is false when no HTTP answer arrived, so
// callers test it before reading a status.
httplib::Result post(LocalGameService& service, const std::string& path, const std::string& plainText)
{
    return clientOf(service)->Post(("/" + path).c_str(), TestWebService::encipheredBody(plainText),
                                   "application/x-www-form-urlencoded");
}

// The deciphered answer of a POST as a document; null when it did not come with 200.
rapidjson::Document answer(LocalGameService& service, const std::string& path, const std::string& plainText)
{
    rapidjson::Document document;
    const auto result = post(service, path, plainText);
    // The Result is tested first, since without a connection there is no status to read. Text that
    // is not JSON leaves the document null as well, so callers need a single IsObject check.
    if (result && result->status == 200) {
        document.Parse(cipher::create(cipher::Type::SERVICE)->decrypt(result->body).c_str());
    }
    return document;
}

// Storage addresses carry the bucket as the first segment of the path.
std::string bucketPath(const std::string& key)
{
    return "/" + AWSUtil::S3_BUCKET + "/" + key;
}

class LocalGameServiceTest : public ::testing::Test {
protected:
    // Runs after the members below are set and before the test starts a service, so each service
    // begins with an empty folder and seeds itself unless the test writes a store first.
    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    // One folder a test: CTest runs them side by side.
    const fs::path folder =
        fs::path(PLINKORA_TEST_OUTPUT_DIR) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Built from folder, so it must stay declared after it: members are initialised in order of
    // declaration.
    const fs::path storeFile = folder / LocalGameService::STORE_FILE;
};

TEST_F(LocalGameServiceTest, ServesEveryPathOfTheGameFromItsSeed)
{
    LocalGameService service(folder.string());

    // The player is not known yet, so this login creates the account from the name and country
    // sent.
    const rapidjson::Document login = answer(service, "v1/user/login", "unique_id=p&platform=2&name=Ann&country_code=JP");
    ASSERT_TRUE(login.IsObject());
    EXPECT_STREQ(login["user"]["id"].GetString(), "p");
    EXPECT_STREQ(login["user"]["name"].GetString(), "Ann");

    const rapidjson::Document global = answer(service, "v1/game/global_info", "platform=2");
    ASSERT_TRUE(global.IsObject());
    const rapidjson::Value& display = global["festival"]["display"];
    EXPECT_EQ(display["status"].GetInt(), 1);
    EXPECT_EQ(display["term"]["end"].GetInt64() - display["term"]["begin"].GetInt64(), WEEK_SECONDS);
    // The festival has already begun, so nothing remains until its start.
    EXPECT_EQ(display["remain"]["begin_sec"].GetInt64(), 0);
    // This test runs on the system clock; the margin of 60 seconds covers the time between the
    // start of the service and this answer.
    EXPECT_GT(display["remain"]["end_sec"].GetInt64(), WEEK_SECONDS - 60);

    const rapidjson::Document festivals = answer(service, "v1/festival/info", "platform=2");
    ASSERT_TRUE(festivals.IsObject());
    // Refers into the document above, which has to stay alive while pack is used.
    const rapidjson::Value& pack = festivals["festivals"][0];
    EXPECT_GE(pack["stages"].Size(), 10u);
    EXPECT_EQ(pack["unlocked_stages"].Size(), pack["stages"].Size()) << "every stage of the pack can be played";
    EXPECT_TRUE(pack["conditions"].Empty());
    // Both answers must tell of the same festival, so the start has to agree between them.
    EXPECT_EQ(pack["term"]["begin"].GetInt64(), display["term"]["begin"].GetInt64());

    for (const char* path : {"v1/craft/stage/stages", "v1/craft/stage/self/stages", "v1/craft/stage/self/favorites"}) {
        const rapidjson::Document stages = answer(service, path, "unique_user_id=local-player&offset=0&limit=10");
        ASSERT_TRUE(stages.IsObject()) << path;
        EXPECT_FALSE(stages["stages"].Empty()) << path;
    }

    // Storage answers are plain JSON, so this one is parsed without deciphering.
    const auto status = clientOf(service)->Get(bucketPath("resources/status.json").c_str());
    ASSERT_TRUE(status);
    rapidjson::Document statusFile;
    statusFile.Parse(status->body.c_str());
    ASSERT_TRUE(statusFile.IsObject());
    EXPECT_EQ(statusFile["information"]["android"]["id"].GetInt(), LocalGameService::NOTICE_ID);
    // The addresses in the status file are complete, so the service's own domain is cut off and
    // the rest is asked for as a path.
    for (const std::string address : {statusFile["information"]["android"]["image_url"].GetString(),
                                      statusFile["house_ad"]["flexible_image_url"].GetString()}) {
        ASSERT_THAT(address, ::testing::StartsWith(service.domain()));
        const auto picture = clientOf(service)->Get(("/" + address.substr(service.domain().size())).c_str());
        ASSERT_TRUE(picture) << address;
        EXPECT_EQ(picture->status, 200) << address;
        // The first four bytes of the PNG signature. The hex escape ends before P, which is not a
        // hex digit.
        EXPECT_EQ(picture->body.substr(0, 4), "\x89PNG") << address;
    }

    const fs::path upload = fs::path(service.uploadsFolder()) / AWSUtil::S3_BUCKET / "users/p/profile/picture_80.png";
    // Nothing has been uploaded yet. The same path must answer once the file exists, so the 404
    // must not be remembered.
    EXPECT_EQ(clientOf(service)->Get(bucketPath("users/p/profile/picture_80.png").c_str())->status, 404);
    fs::create_directories(upload.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next GET.
    std::ofstream(upload, std::ios::binary) << "uploaded bytes";
    const auto uploaded = clientOf(service)->Get(bucketPath("users/p/profile/picture_80.png").c_str());
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->body, "uploaded bytes");
}

TEST_F(LocalGameServiceTest, KeepsAccountsLikesStagesAndTheFestivalStartAcrossRestarts)
{
    // Declared outside the block below, as they are compared after the first service is gone.
    std::string stageId;
    long long festivalBegin = 0;
    {
        // The block ends this service before the second one opens the same folder, so what the
        // second knows can only come from the files.
        LocalGameService service(folder.string());
        answer(service, "v1/user/login", "unique_id=p&platform=2&name=Ann&country_code=JP");
        answer(service, "v1/user/update", "unique_id=p&name=Bo");
        // The structure is an empty list, [] with its brackets percent-encoded for the form body.
        const rapidjson::Document saved =
            answer(service, "v1/craft/stage/save", "unique_user_id=p&status=1&structure=%5B%5D");
        stageId = saved["stage_id"].GetString();
        // Another player gives the like, which keeps the builder and the one who likes apart in
        // the checks below.
        answer(service, "v1/craft/stage/like/add", "unique_user_id=q&stage_id=" + stageId);
        festivalBegin = answer(service, "v1/game/global_info", "platform=2")["festival"]["display"]["term"]["begin"].GetInt64();
    }
    LocalGameService again(folder.string());
    // An empty notice means that the store was read without trouble.
    EXPECT_EQ(again.notice(), "");
    const rapidjson::Document login = answer(again, "v1/user/login", "unique_id=p&platform=2&name=New&country_code=US");
    EXPECT_STREQ(login["user"]["name"].GetString(), "Bo") << "a known player keeps the name they chose";
    EXPECT_STREQ(login["user"]["country_code"].GetString(), "JP");
    // The stage saved before the restart still counts for its builder.
    EXPECT_EQ(login["user"]["stage_count"].GetInt(), 1);
    // Asked as q, because the like flag tells whether the asking player likes the stage, while the
    // count is for everyone.
    const rapidjson::Document detail = answer(again, "v1/craft/stage/detail", "unique_user_id=q&stage_id=" + stageId);
    EXPECT_TRUE(detail["stage"]["like"].GetBool());
    EXPECT_EQ(detail["stage"]["like_count"].GetInt(), 1);
    EXPECT_STREQ(detail["stage"]["user"]["name"].GetString(), "Bo");
    // The begin is stored; a service that started the week anew would give a later time.
    EXPECT_EQ(answer(again, "v1/game/global_info", "platform=2")["festival"]["display"]["term"]["begin"].GetInt64(),
              festivalBegin);
}

TEST_F(LocalGameServiceTest, EveryChangeShowsInTheNextAnswerOfADetailAndAListAskedBefore)
{
    LocalGameService service(folder.string());
    answer(service, "v1/user/login", "unique_id=p&platform=2&name=Ann&country_code=JP");
    const std::string stageId =
        answer(service, "v1/craft/stage/save", "unique_user_id=p&status=1&structure=%5B%5D")["stage_id"].GetString();
    // Each row holds a request that changes something and a test of whether a stage object shows
    // it. The rows run in order on one service, so their changes add up. The save with a stage_id
    // alters the existing stage rather than adding another.
    const struct {
        const char* change;
        std::string path;
        std::string text;
        std::function<bool(const rapidjson::Value& stage)> shows;
    } changes[] = {
        {"a like", "v1/craft/stage/like/add", "unique_user_id=p&stage_id=" + stageId,
         [](const rapidjson::Value& stage) { return stage["like"].GetBool() && stage["like_count"].GetInt() == 1; }},
        {"a favourite", "v1/craft/stage/favorite/add", "unique_user_id=p&stage_id=" + stageId,
         [](const rapidjson::Value& stage) {
             return stage["favorite"].GetBool() && stage["user"]["total_favorite_count"].GetInt() == 1;
         }},
        {"a new structure", "v1/craft/stage/save", "unique_user_id=p&status=1&structure=%5B1%5D&stage_id=" + stageId,
         [](const rapidjson::Value& stage) { return std::string(stage["structure"].GetString()) == "[1]"; }},
        {"a new name", "v1/user/update", "unique_id=p&name=Cy",
         [](const rapidjson::Value& stage) { return std::string(stage["user"]["name"].GetString()) == "Cy"; }},
    };
    // Both ask the service anew at each call, with the same text each time, so an answer kept from
    // before a change would be seen.
    const auto detail = [&] { return answer(service, "v1/craft/stage/detail", "unique_user_id=p&stage_id=" + stageId); };
    const auto ownList = [&] { return answer(service, "v1/craft/stage/self/stages", "unique_user_id=p"); };
    for (const auto& change : changes) {
        const rapidjson::Document detailBefore = detail();
        const rapidjson::Document listBefore = ownList();
        ASSERT_TRUE(detailBefore.IsObject() && listBefore.IsObject()) << change.change;
        // The change must not show beforehand; otherwise the checks after it would prove nothing.
        EXPECT_FALSE(change.shows(detailBefore["stage"])) << change.change;
        // The player has built a single stage, so it is the first in the list.
        EXPECT_FALSE(change.shows(listBefore["stages"][0])) << change.change;
        answer(service, change.path, change.text);
        EXPECT_TRUE(change.shows(detail()["stage"])) << change.change;
        EXPECT_TRUE(change.shows(ownList()["stages"][0])) << change.change;
    }
}

TEST_F(LocalGameServiceTest, StagesAgeOnTheGamesClockInAnswersAskedBefore)
{
    constexpr int HOUR_SECONDS = 60 * 60;
    // Declared before the service, so it is destroyed after it and the clock stays fixed while the
    // service lives.
    const SystemClockAfterwards restore;
    // Set before the stage is saved, so that its publishing time is exactly START.
    platform::Clock::setTime(START);
    LocalGameService service(folder.string());
    const std::string stageId =
        answer(service, "v1/craft/stage/save", "unique_user_id=p&status=1&structure=%5B%5D")["stage_id"].GetString();
    const struct {
        const char* answer;
        std::string path;
        std::string text;
        // Finds the stage in each kind of answer. The lambdas name their reference type, since a
        // deduced one would be a copy, which a rapidjson Value does not allow.
        std::function<const rapidjson::Value&(const rapidjson::Document&)> stage;
    } answers[] = {
        {"the newest list", "v1/craft/stage/stages", "unique_user_id=q&offset=0&limit=1",
         [](const rapidjson::Document& list) -> const rapidjson::Value& { return list["stages"][0]; }},
        {"the detail", "v1/craft/stage/detail", "unique_user_id=q&stage_id=" + stageId,
         [](const rapidjson::Document& detail) -> const rapidjson::Value& { return detail["stage"]; }},
        {"the builder's list", "v1/craft/stage/user/stages", "unique_user_id=q&user_id=p",
         [](const rapidjson::Document& list) -> const rapidjson::Value& { return list["user_stages"][0]; }},
    };
    const auto elapsedSeconds = [&](const auto& asked) {
        // Kept in a variable because the stage read below is a reference into it.
        const rapidjson::Document document = answer(service, asked.path, asked.text);
        const rapidjson::Value& stage = asked.stage(document);
        // Makes sure that the age belongs to the stage saved above and not to a seeded one.
        EXPECT_EQ(stage["stage_id"].GetString(), stageId) << asked.answer;
        return stage["publish_elapsed_seconds"].GetInt();
    };
    // Asking all three now gives the service a chance to keep its answers; the second round must
    // still show the new age.
    for (const auto& asked : answers) {
        EXPECT_EQ(elapsedSeconds(asked), 0) << asked.answer;
    }
    // Nothing is saved in between, so only the clock can change the answers.
    platform::Clock::advance(HOUR_SECONDS);
    for (const auto& asked : answers) {
        EXPECT_EQ(elapsedSeconds(asked), HOUR_SECONDS) << asked.answer;
    }
}

TEST_F(LocalGameServiceTest, AFestivalBegunOverAWeekAgoIsOver)
{
    // Written before the service starts, so it is read as the store of an earlier run. Second 1000
    // is far more than a week in the past.
    std::ofstream(storeFile) << R"({"stages": [], "festival_begin": 1000})";
    LocalGameService service(folder.string());

    const rapidjson::Document global = answer(service, "v1/game/global_info", "platform=2");
    EXPECT_EQ(global["festival"]["display"]["term"]["begin"].GetInt64(), 1000);
    // What remains stops at zero and does not turn negative.
    EXPECT_EQ(global["festival"]["display"]["remain"]["end_sec"].GetInt64(), 0);
}

TEST_F(LocalGameServiceTest, TheFestivalRunsOutOnTheGamesClock)
{
    const SystemClockAfterwards restore;
    // The service takes the festival's begin from this clock, so it must be set before the service
    // is made.
    platform::Clock::setTime(START);
    LocalGameService service(folder.string());
    auto remainingSeconds = [&service] {
        return answer(service, "v1/game/global_info", "platform=2")["festival"]["display"]["remain"]["end_sec"]
            .GetInt64();
    };
    EXPECT_EQ(remainingSeconds(), WEEK_SECONDS);
    // A week is 604800 seconds; after 604790 of them ten remain.
    platform::Clock::advance(static_cast<double>(WEEK_SECONDS - 10));
    EXPECT_EQ(remainingSeconds(), 10);
    const rapidjson::Document festivals = answer(service, "v1/festival/info", "platform=2");
    // The festival list counts down on the same clock as the global answer.
    EXPECT_EQ(festivals["festivals"][0]["display"]["remain"]["end_sec"].GetInt64(), 10);
    platform::Clock::advance(10.0);
    // At the very end of the term nothing remains.
    EXPECT_EQ(remainingSeconds(), 0);
}

TEST_F(LocalGameServiceTest, MakesItsOwnCertificateOnceReadableByTheUserAloneAndNoOtherIsTrusted)
{
    std::string certificate;
    {
        LocalGameService service(folder.string());
        certificate = read(service.certificateFile());
        for (const char* extension : {".crt", ".key"}) {
            // The word struct is needed, because a function has the same name as the type.
            struct stat status {};
            ASSERT_EQ(stat((folder / (std::string(game_service::ServiceCertificate::NAME) + extension)).c_str(), &status), 0);
            // The mask keeps the permission bits and drops the file type; 0600 lets the owner read
            // and write and nobody else.
            EXPECT_EQ(status.st_mode & 0777, 0600u) << extension;
        }
    }
    LocalGameService service(folder.string());
    // Clients hold on to the certificate file, so a new one at each start would lock them out.
    EXPECT_EQ(read(service.certificateFile()), certificate) << "the second start keeps the certificate";
    EXPECT_TRUE(clientOf(service)->Get(bucketPath("resources/status.json").c_str()));

    // The test certificate is not trusted for the local service, nor the local one for another server.
    TestWebService other;
    // The helper gives the path without its extension.
    const std::string testCertificate = TestWebService::pinnedCertificate() + ".crt";
    // A refused handshake gives a false Result, so there is no status to compare.
    EXPECT_FALSE(clientOf(service.service().port(), testCertificate)->Get(bucketPath("resources/status.json").c_str()));
    EXPECT_FALSE(clientOf(other.port(), service.certificateFile())->Get("/anything"));

    // A pair that does not load is made again.
    std::ofstream(folder / (std::string(game_service::ServiceCertificate::NAME) + ".key")) << "no key";
    std::string error;
    // An empty return stands for failure, with the reason in error.
    EXPECT_FALSE(game_service::ServiceCertificate::ensure(folder.string(), &error).empty()) << error;
    // Reads the file as it is now, so a different text shows that the pair was made again rather
    // than just its key.
    EXPECT_NE(read(service.certificateFile()), certificate);
}

TEST_F(LocalGameServiceTest, AnswersHostileRequestsWithAnErrorAndKeepsServing)
{
    LocalGameService service(folder.string());
    // A real id from the seed, so the cases built on it are refused for what is added to them and
    // not for an unknown stage.
    const std::string stage = answer(service, "v1/craft/stage/stages", "offset=0")["stages"][0]["stage_id"].GetString();
    const std::string enciphered = TestWebService::encipheredBody("unique_user_id=p&stage_id=" + stage);
    // Malformed bodies, ids and storage paths give 400, a body one byte over the limit 413, PUT
    // and DELETE 405, and a GET of an API path 404. The escapes %2e and %00 stand for a dot and a
    // NUL, so the path has to be judged after decoding.
    const struct {
        const char* name;
        const char* method;
        std::string path;
        std::string body;
        int status;
    } cases[] = {
        {"a JSON body", "POST", "/v1/craft/stage/detail", R"({"stage_id": )", 400},
        {"a body that does not decipher", "POST", "/v1/craft/stage/detail", "data=%%%not-cipher", 400},
        {"a body over the limit", "POST", "/v1/craft/stage/save", std::string(TestWebService::MAX_BODY_BYTES + 1, 'd'), 413},
        {"an id with a slash", "POST", "/v1/craft/stage/detail",
         TestWebService::encipheredBody("stage_id=" + stage + "/x"), 400},
        {"an id with dots", "POST", "/v1/craft/stage/like/add", TestWebService::encipheredBody("unique_user_id=p&stage_id=.."), 400},
        {"an id with a NUL", "POST", "/v1/craft/stage/favorite/add",
         TestWebService::encipheredBody("unique_user_id=p&stage_id=" + stage + "%00"), 400},
        {"a user id with dots", "POST", "/v1/craft/user/detail", TestWebService::encipheredBody("user_id=../x"), 400},
        {"a storage path with dots", "GET", bucketPath("users/%2e%2e/%2e%2e/store.json"), "", 400},
        {"a storage path with a NUL", "GET", bucketPath("users/p%00.png"), "", 400},
        {"a storage path with an empty segment", "GET", bucketPath("users//p.png"), "", 400},
        {"a PUT", "PUT", "/v1/craft/stage/detail", enciphered, 405},
        {"a DELETE", "DELETE", "/v1/craft/stage/delete", enciphered, 405},
        {"a GET of a POST path", "GET", "/v1/craft/stage/detail", "", 404},
    };
    for (const auto& testCase : cases) {
        // A new client for each case, so a connection that the service closed does not spoil the
        // next one.
        auto client = clientOf(service);
        // Comparing with a std::string compares the text; two char pointers would compare
        // addresses.
        httplib::Result result = testCase.method == std::string("POST")
            ? client->Post(testCase.path.c_str(), testCase.body, "application/x-www-form-urlencoded")
            : testCase.method == std::string("PUT") ? client->Put(testCase.path.c_str(), testCase.body, "text/plain")
            : testCase.method == std::string("DELETE") ? client->Delete(testCase.path.c_str(), testCase.body, "text/plain")
                                                         : client->Get(testCase.path.c_str());
        // Even a refused request must get an HTTP answer, not a dropped connection.
        ASSERT_TRUE(result) << testCase.name;
        EXPECT_EQ(result->status, testCase.status) << testCase.name;
        // An ordinary request after each case shows that the refusal left the service working.
        const rapidjson::Document detail = answer(service, "v1/craft/stage/detail", "stage_id=" + stage);
        EXPECT_TRUE(detail.IsObject() && detail.HasMember("stage")) << "still serving after " << testCase.name;
    }
    EXPECT_FALSE(fs::exists(folder / "x")) << "nothing was written outside the store";
}

TEST_F(LocalGameServiceTest, TwoHundredClientsAtOnceAreAllAnswered)
{
    LocalGameService service(folder.string());
    constexpr int CLIENTS = 200;
    // Atomic because all the client threads add to it.
    std::atomic<int> answered {0};
    std::vector<std::thread> clients;
    for (int index = 0; index < CLIENTS; ++index) {
        // The index is captured by value, since the loop changes it while threads run. The
        // references hold because every thread is joined before the test ends.
        clients.emplace_back([&service, &answered, index] {
            // Alternates between two answers, so different handlers run at the same time.
            const auto result = post(service, index % 2 == 0 ? "v1/craft/stage/stages" : "v1/game/global_info",
                                     "unique_user_id=p" + std::to_string(index) + "&offset=0&limit=20");
            answered += result && result->status == 200 ? 1 : 0;
        });
    }
    // The count is complete only after the last thread has ended.
    for (std::thread& client : clients) {
        client.join();
    }
    EXPECT_EQ(answered.load(), CLIENTS);
}

TEST_F(LocalGameServiceTest, ADamagedStoreIsSetAsideWithANoticeAndAFreshSeedIsServed)
{
    // Cut off in the middle of a stage, as a store would be if its writing had been interrupted.
    std::ofstream(storeFile) << R"({"stages": [{"stage_id": )";
    LocalGameService service(folder.string());

    EXPECT_THAT(service.notice(), HasSubstr("kept as " + storeFile.string() + ".damaged"));
    // The old content is kept byte for byte, so it can still be looked at.
    EXPECT_EQ(read(storeFile.string() + ".damaged"), R"({"stages": [{"stage_id": )");
    const rapidjson::Document stages = answer(service, "v1/craft/stage/stages", "offset=0");
    ASSERT_TRUE(stages.IsObject());
    // The stages come from a new seed, since the damaged file held no complete one.
    EXPECT_FALSE(stages["stages"].Empty());
}

// The program on a free port, its stdout read until it names its address.
struct ServiceProgram {
    explicit ServiceProgram(const fs::path& folder)
    {
        // The parent reads from the first end and the child writes to the second.
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Runs in the child before the program starts, so its standard output goes into the pipe.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Has to live until the spawn, because argv points into it.
        const std::string folderText = folder.string();
        const char* argv[] = {PLINKORA_GAME_SERVICE_PROGRAM, "--folder", folderText.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // With this copy of the write end open, the read below would not see the end of the output
        // if the program died without a word.
        close(out[1]);
        std::FILE* output = fdopen(out[0], "r");
        char line[512] = {};
        // Waits for the first line, so the constructor returns once the program has named its
        // address or ended its output.
        if (output != nullptr && std::fgets(line, sizeof(line), output) != nullptr) {
            const std::string text = line;
            const std::size_t colon = text.find("127.0.0.1:");
            // Skips the ten characters of the searched text; atoi stops at the first character
            // that is not a digit.
            port = colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 10);
        }
        if (output != nullptr) {
            std::fclose(output);
        }
    }

    // SIGKILL cannot be caught, so the program has no chance to finish a write. Waiting for it
    // clears the process and makes sure that it is gone before another service opens the folder.
    void kill() const
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }

    // Filled in by posix_spawn.
    pid_t pid = 0;
    // Stays 0 when no address was read, which the test checks before it connects.
    int port = 0;
};

TEST_F(LocalGameServiceTest, AServiceKilledWhileWritingLeavesItsStoreWhole)
{
    // The clients write to a killed service: that fails the write, it does not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    // Kill after more and more saves, so the kill falls at different points of a write.
    for (int saves = 1; saves <= 40; saves += 13) {
        // The rounds run with 1, 14, 27 and 40 likes in the same folder, so each program starts
        // from the store that the killed one left.
        ServiceProgram program(folder);
        ASSERT_GT(program.port, 0);
        const std::string certificate = (folder / (std::string(game_service::ServiceCertificate::NAME) + ".crt")).string();
        std::atomic<bool> stop {false};
        // Saves large stages without pause next to the likes below, which makes a write likely to
        // be under way at the kill.
        std::thread writer([&] {
            // The long structure makes the store grow with each save, so writing it takes longer.
            const std::string body = TestWebService::encipheredBody("unique_user_id=p&status=1&structure=" +
                                                                    std::string(20000, 'x'));
            while (!stop) {
                // The result is ignored, since the last requests meet a service that is gone.
                clientOf(program.port, certificate)->Post("/v1/craft/stage/save", body, "text/plain");
            }
        });
        // Each like waits for its answer before the next is sent, so all of them are answered
        // before the kill.
        for (int done = 0; done < saves; ++done) {
            clientOf(program.port, certificate)
                ->Post("/v1/craft/stage/like/add", TestWebService::encipheredBody("unique_user_id=k&stage_id=stage-1"),
                       "text/plain");
        }
        // The kill comes before stop is set, so the writer is still saving when it falls.
        program.kill();
        stop = true;
        // The thread uses locals by reference and must end before they do.
        writer.join();

        LocalGameService restarted(folder.string());
        // A half-written store would be set aside and leave a notice.
        EXPECT_EQ(restarted.notice(), "") << "after " << saves << " saves";
        // A like that was answered must be in the store, however soon afterwards the service was
        // killed.
        EXPECT_TRUE(restarted.store().isLiked("k", "stage-1"));
    }
}

} // namespace
