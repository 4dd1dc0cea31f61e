/*
 * Drives the game's web requests against the loopback HTTPS server of the fixture and checks both
 * ends: what the server received and what the callbacks were given. A test scripts an answer,
 * starts a request through a service and runs frames until a callback has fired, since answers
 * arrive only while frames run. The certificate tests swap the resource root, the pinning switch
 * or the API domain, which the fixture's TearDown puts back. One test sends nothing and looks only
 * at the body a request builds.
 */
#include "tests/player/web/SelfSignedCertificate.h"
#include "tests/player/web/WebApiFixture.h"

#include "core/web/ServiceFailureResponse.h"
#include "festival/data/FestivalDisplayData.h"
#include "player/web/GameService.h"
#include "player/web/PlinkoraService.h"
#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceGameGlobalInfoResponse.h"
#include "player/web/ServiceUserUpdateRequest.h"
#include "player/web/ServiceUserUpdateResponse.h"
#include "player/web/UserService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using player_test::WebApiFixture;

namespace {

constexpr const char* GLOBAL_INFO = "v1/game/global_info";
constexpr const char* UPDATE = "v1/user/update";

class GameApiTest : public WebApiFixture {
protected:
    // The festival id of the display data the global information gave, or the failure code.
    struct Outcome {
        // Both fields stay empty until a callback runs, so a test that compares one of them with a
        // number also fails when no answer came.
        std::optional<int> festivalId;
        std::optional<int> failure;
        bool done() const { return festivalId.has_value() || failure.has_value(); }
    };

    // Starts the download and runs frames until one of the callbacks has filled the outcome. The
    // callbacks write to the local variable by reference, so the wait has to come before the
    // return.
    Outcome downloadGlobalInfo()
    {
        Outcome outcome;
        GameService::download(
            ServiceGameGlobalInfoRequest::create(),
            [&outcome](ServiceGameGlobalInfoResponse* response) {
                outcome.festivalId = response->getDisplayData()->getFestivalId();
            },
            [&outcome](zf::core::ServiceFailureResponse* failure) { outcome.failure = failure->getStatusCode(); });
        EXPECT_TRUE(runFramesUntil([&outcome] { return outcome.done(); }));
        return outcome;
    }

    // Gives the failure code, or nothing when the update succeeded. Success carries no code, so a
    // separate flag ends the wait; acceptedName is written only on success and may be null.
    std::optional<int> postUpdate(ServiceUserUpdateRequest* request, std::string* acceptedName = nullptr)
    {
        std::optional<int> failure;
        bool succeeded = false;
        UserService::postUpdate(
            request,
            [&](ServiceUserUpdateResponse* response) {
                succeeded = true;
                if (acceptedName != nullptr) {
                    *acceptedName = response->getName();
                }
            },
            [&failure](zf::core::ServiceFailureResponse* response) { failure = response->getStatusCode(); });
        EXPECT_TRUE(runFramesUntil([&] { return succeeded || failure.has_value(); }));
        return failure;
    }
};

TEST_F(GameApiTest, GlobalInfoPostsOnlyThePlatformEnciphered)
{
    answer(GLOBAL_INFO, R"({"festival":{"display":{"festival_id":7,"status":1}}})");

    EXPECT_EQ(downloadGlobalInfo().festivalId, 7);

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/v1/game/global_info");
    // Comparing with a second encipherment works because equal text gives equal cipher text; the
    // deciphered check below shows the readable parameters if this one fails.
    EXPECT_EQ(received[0].body, "data=" + encipher("platform=2"));
    EXPECT_EQ(plainTextOf(received[0].body), "platform=2");
}

TEST_F(GameApiTest, GlobalInfoWithoutDisplayStillSucceedsWithDefaults)
{
    // The four bodies are a festival that is not an object, an empty object, text that does not
    // decipher and no body at all. Each must count as a success with the default festival id -1.
    for (const std::string& body :
         {encipher(R"({"festival":3})"), encipher("{}"), std::string("not enciphered"), std::string()}) {
        SCOPED_TRACE(body);
        // The empty body goes out with 204, the HTTP status for an answer without content.
        server.answer(std::string("/") + GLOBAL_INFO, body.empty() ? 204 : 200, body);
        EXPECT_EQ(downloadGlobalInfo().festivalId, -1);
    }
}

TEST_F(GameApiTest, FailuresReachTheCallerWithTheirCodes)
{
    server.answer(std::string("/") + GLOBAL_INFO, 500, "broken");
    EXPECT_EQ(downloadGlobalInfo().failure, 500);

    // Scripts the same path again, so the second download sees 404 with an empty body where the
    // first saw 500 with text.
    server.answer(std::string("/") + GLOBAL_INFO, 404, "");
    EXPECT_EQ(downloadGlobalInfo().failure, 404);

    // A request the player id could not be given to: -2 inside the call.
    javaSide->gameServices().setPlayerId("");
    std::optional<int> missing;
    UserService::postUpdate(
        ServiceUserUpdateRequest::create(), nullptr,
        [&missing](zf::core::ServiceFailureResponse* failure) { missing = failure->getStatusCode(); });
    EXPECT_EQ(missing, zf::core::ServiceFailureResponse::NO_REQUEST);
    // Passes by returning: a null request with null callbacks must be tolerated.
    PlinkoraService::request(nullptr, nullptr, nullptr);
}

TEST_F(GameApiTest, NoAnswerGivesZero)
{
    // A port that was free a moment ago: the connection is refused.
    PlinkoraRequest::API_DOMAIN = "https://127.0.0.1:1/";
    // Zero means that no HTTP status was ever received, which sets a broken connection apart from
    // an answer such as 404.
    EXPECT_EQ(downloadGlobalInfo().failure, 0);
}

TEST_F(GameApiTest, WithoutThePinnedCertificateNothingIsSent)
{
    // Points the assets at a folder where this test puts no certificate, while the server keeps
    // presenting its own.
    files()->setResourceRoot(writableDir);
    answer(GLOBAL_INFO, "{}");

    EXPECT_EQ(downloadGlobalInfo().failure, 0);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(GameApiTest, WithoutPinningTheRepositoryCertificateIsNotTrusted)
{
    // Its key is in the repository: only the system's authorities count for a build that pins nothing.
    PlinkoraRequest::PINS_CERTIFICATE = false;
    answer(GLOBAL_INFO, "{}");
    EXPECT_EQ(downloadGlobalInfo().failure, 0);
    EXPECT_TRUE(server.received().empty());
}

// Each case gets its own certificate, resource root and server, so that only the validity period
// or the address differs from the valid case.
TEST_F(GameApiTest, ThePinnedCertificateMustBeValidAndNameTheHost)
{
    struct Case {
        const char* name;
        long fromDays;
        long toDays;
        const char* address;
        bool answered;
    };
    const Case cases[] = {
        {"valid", -1, 1, "127.0.0.1", true},
        {"expired", -3, -1, "127.0.0.1", false},
        {"not yet valid", 1, 3, "127.0.0.1", false},
        {"another host", -1, 1, "127.0.0.2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = writableDir + c.name + "/";
        std::filesystem::create_directories(root + "certificate");
        // The path has no extension because the writer adds .crt and .key. Both files must exist
        // before the server below is made from the same path.
        const std::string certificate = root + "certificate/production.plinkora.server";
        player_test::writeSelfSignedCertificate(certificate, c.fromDays, c.toDays);
        files()->setResourceRoot(root);
        ScriptedHttpServer pinned(certificate, c.address);
        pinned.answer(std::string("/") + GLOBAL_INFO, 200, encipher(R"({"festival":{"display":{"festival_id":4}}})"));
        PlinkoraRequest::API_DOMAIN = pinned.url("/");

        const Outcome outcome = downloadGlobalInfo();
        EXPECT_EQ(outcome.festivalId.has_value(), c.answered);
        EXPECT_EQ(outcome.failure, c.answered ? std::nullopt : std::optional<int>(0));
        // A rejected certificate must stop the exchange before the request goes out, so the server
        // may not have seen it at all.
        EXPECT_EQ(pinned.received().size(), c.answered ? 1u : 0u);
    }
}

TEST_F(GameApiTest, ParameterValuesCannotAddParameters)
{
    answer(UPDATE, R"({"user":{"name":"A&platform=9"}})");
    ServiceUserUpdateRequest* request = ServiceUserUpdateRequest::create();
    // Unescaped, this value would read as two parameters, name=A and platform=9.
    request->setName("A&platform=9");
    std::string accepted;

    EXPECT_EQ(postUpdate(request, &accepted), std::nullopt);
    EXPECT_EQ(accepted, "A&platform=9");
    ASSERT_EQ(server.received().size(), 1u);
    // The ampersand becomes %26 and the equals sign %3D, so the text still splits into exactly two
    // parameters.
    EXPECT_EQ(plainTextOf(server.received()[0].body), "name=A%26platform%3D9&unique_id=player-1");
}

TEST_F(GameApiTest, UpdateAnswerWithoutUserOrUnreadableIsUnreadable)
{
    // 300,000 nested arrays: a parser that recursed once per level could run out of stack here.
    // The answer has to come back as unreadable instead.
    const std::string deep = R"({"user":)" + std::string(300000, '[') + std::string(300000, ']') + "}";
    for (const std::string& body : {encipher(R"({"name":"B"})"), std::string("garbage"), encipher(deep)}) {
        // Cut to 80 characters, because the nested body would otherwise fill the failure message
        // with more than 600,000.
        SCOPED_TRACE(body.substr(0, 80));
        server.answer(std::string("/") + UPDATE, 200, body);
        ServiceUserUpdateRequest* request = ServiceUserUpdateRequest::create();
        request->setCountryCode("JP");
        EXPECT_EQ(postUpdate(request), zf::core::ServiceFailureResponse::UNREADABLE_BODY);
    }
    // A parameter that was not set is left out altogether: no name appears here, only the country
    // code and the player id.
    EXPECT_EQ(plainTextOf(server.received().back().body), "country_code=JP&unique_id=player-1");
}

// A request kind of the test's own, without parameters.
class BareRequest : public PlinkoraRequest {
public:
    static BareRequest* create()
    {
        auto* request = new BareRequest();
        return platform::autoreleaseIfInitialized(request, request->init());
    }
    // The test only builds this request's data and never sends it, so the borrowed type reaches no
    // server.
    service::request::Type getRequestType() const override { return service::request::GAME_GLOBAL_INFO; }
    std::string getJson() const override { return {}; }
};

TEST_F(GameApiTest, BodiesAreWholeAndEmptyWithoutParameters)
{
    // Without parameters the body is empty, not a bare "data=" prefix.
    EXPECT_EQ(BareRequest::create()->getRequestData(), "");

    // The loopback server refuses form bodies this long, so the body is checked as built.
    ServiceUserUpdateRequest* request = ServiceUserUpdateRequest::create();
    const std::string name(120000, 'n');
    request->setName(name);

    const std::string body = request->getRequestData();
    EXPECT_GT(body.size(), 120000u);
    // Deciphering the whole body and comparing it with the full name shows that nothing was cut
    // off on the way.
    EXPECT_EQ(plainTextOf(body), "name=" + name + "&unique_id=player-1");
}

} // namespace
