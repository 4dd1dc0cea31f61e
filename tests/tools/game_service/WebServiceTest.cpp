/*
 * Runs TestWebService on a local TLS port and calls it with a real HTTP client. A test registers
 * routes, sends a request through post(), which enciphers the body, and deciphers what comes back.
 * It can then ask the service which requests it received. Tests that need a server create their
 * own, so routes, faults and records do not pass from one to another.
 */
#include "tests/support/TestWebService.h"

#include "app/common/CipherKeys.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

namespace {

using test_support::TestWebService;

std::string decipher(const std::string& text)
{
    return cipher::create(cipher::Type::SERVICE)->decrypt(text);
}

// A client that trusts the pinned test certificate only.
std::unique_ptr<httplib::SSLClient> pinnedClient(const TestWebService& service)
{
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", service.port());
    client->set_ca_cert_path((TestWebService::pinnedCertificate() + ".crt").c_str());
    client->enable_server_certificate_verification(true);
    // Zero seconds plus 300000 microseconds, so 0.3 seconds. The HOLD fault is noticed through
    // this limit, and a handler slower than that would fail its test.
    client->set_read_timeout(0, 300000);
    return client;
}

// Takes the path without its leading slash, in the form the routes are registered. A new client is
// made for each call, so a connection broken by one fault cannot affect the next request. The
// result is false when no response arrived, and must not be dereferenced then.
httplib::Result post(const TestWebService& service, const std::string& path, const std::string& plainText)
{
    return pinnedClient(service)->Post(("/" + path).c_str(), TestWebService::encipheredBody(plainText),
                                       "application/x-www-form-urlencoded");
}

TEST(WebServiceTest, AHandlerGetsTheDecodedParametersAndItsJsonGoesOutEnciphered)
{
    TestWebService service;
    TestWebService::Parameters seen;
    service.route("v1/echo", [&seen](const TestWebService::Parameters& parameters) {
        // The client waits for the answer, so this copy is made before post() returns and the test
        // reads it.
        seen = parameters;
        return TestWebService::Answer {"{\"ok\":true}"};
    });

    // The first value holds an encoded ampersand and equals sign. Splitting has to come before
    // decoding, or "&x=1%" would break into two parameters.
    const auto result = post(service, "v1/echo", "b=%26x%3D1%25&a=2");

    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(decipher(result->body), "{\"ok\":true}");
    EXPECT_EQ(seen, (TestWebService::Parameters {{"a", "2"}, {"b", "&x=1%"}}));
    const auto received = service.received("v1/echo");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // The record keeps the deciphered text as sent, with its percent codes and order unchanged.
    EXPECT_EQ(received[0].plainText, "b=%26x%3D1%25&a=2");
    EXPECT_EQ(service.domain(), "https://127.0.0.1:" + std::to_string(service.port()) + "/");
    EXPECT_EQ(post(service, "v1/unrouted", "a=1")->status, 404);
}

TEST(WebServiceTest, ParameterTextsSplitOnAmpersandsAndDecodeEachSide)
{
    const struct {
        const char* text;
        TestWebService::Parameters parameters;
    } cases[] = {
        {"", {}},
        {"a=1&b=", {{"a", "1"}, {"b", ""}}},
        {"flag&&x=%3d%zz%4", {{"flag", ""}, {"x", "=%zz%4"}}},
        {"k%2Bey=a=b&k%2Bey=last", {{"k+ey", "last"}}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(TestWebService::parseParameters(testCase.text), testCase.parameters) << testCase.text;
    }
}

TEST(WebServiceTest, ScriptedFaultsReplaceTheAnswerUntilCleared)
{
    TestWebService service;
    service.route("v1/path", [](const TestWebService::Parameters&) { return TestWebService::Answer {"{}"}; });

    service.fault("v1/path", TestWebService::Fault::STATUS_CODE, 503);
    EXPECT_EQ(post(service, "v1/path", "a=1")->status, 503);

    // A new fault takes the place of the one before, with no clearing in between.
    service.fault("v1/path", TestWebService::Fault::UNDECIPHERABLE);
    auto result = post(service, "v1/path", "a=1");
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(decipher(result->body), "");

    service.fault("v1/path", TestWebService::Fault::NOT_AN_OBJECT);
    result = post(service, "v1/path", "a=1");
    EXPECT_EQ(result->status, 200);
    // This body deciphers properly, but holds a JSON list where a caller expects an object.
    EXPECT_EQ(decipher(result->body).substr(0, 1), "[");

    service.fault("v1/path", TestWebService::Fault::CLOSE);
    EXPECT_FALSE(post(service, "v1/path", "a=1"));

    service.fault("v1/path", TestWebService::Fault::HOLD);
    // No answer comes within the client's read timeout, so the result is false as it is for a
    // closed connection.
    EXPECT_FALSE(post(service, "v1/path", "a=1"));

    service.clearFault("v1/path");
    result = post(service, "v1/path", "a=1");
    ASSERT_TRUE(result);
    EXPECT_EQ(decipher(result->body), "{}");
    // Five faulted requests and the last normal one: a request is recorded even when a fault
    // replaces its answer.
    EXPECT_EQ(service.received("v1/path").size(), 6u);
}

TEST(WebServiceTest, BodiesOverTheLimitAreRefusedAndAServiceThatOnlyServesKeepsNone)
{
    TestWebService service;
    service.route("v1/path", [](const TestWebService::Parameters&) { return TestWebService::Answer {"{}"}; });
    // One byte over the limit. It is sent without enciphering, as its size alone decides the
    // refusal.
    const std::string longest(TestWebService::MAX_BODY_BYTES + 1, 'a');
    // Enciphering makes the text longer, so the plain text takes an eighth of the limit. The
    // assertion below checks that this leaves enough room.
    const std::string longAccepted = TestWebService::encipheredBody("a=" + std::string(TestWebService::MAX_BODY_BYTES / 8, 'x'));
    ASSERT_LE(longAccepted.size(), TestWebService::MAX_BODY_BYTES);

    const auto refused = pinnedClient(service)->Post("/v1/path", longest, "application/octet-stream");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 413);
    EXPECT_EQ(pinnedClient(service)->Post("/v1/path", longAccepted, "application/x-www-form-urlencoded")->status, 200);
    // The refused request left no record.
    EXPECT_EQ(service.received("v1/path").size(), 1u);

    service.setRecording(false);
    // Turning recording off also empties the list that held one request just before.
    EXPECT_TRUE(service.received().empty());
    EXPECT_EQ(post(service, "v1/path", "a=1")->status, 200);
    EXPECT_TRUE(service.received().empty());
}

TEST(WebServiceTest, AKeptRouteBuildsEachParameterTextsAnswerOnceUntilTheVersionMoves)
{
    TestWebService service;
    int built = 0;
    std::uint64_t version = 0;
    // The handler puts its own call count in the answer, so a repeated number shows a kept answer
    // and a new number shows a fresh build.
    service.routeKept(
        "v1/list",
        [&built](const TestWebService::Parameters& parameters) {
            ++built;
            return TestWebService::Answer {"{\"page\":" + parameters.at("page") + ",\"built\":" + std::to_string(built) + "}"};
        },
        [&version] { return version; });

    const struct {
        const char* text;
        std::uint64_t version;
        const char* answer;
    } requests[] = {
        {"page=1", 0, "{\"page\":1,\"built\":1}"},
        {"page=1", 0, "{\"page\":1,\"built\":1}"},
        {"page=2", 0, "{\"page\":2,\"built\":2}"},
        {"page=1", 1, "{\"page\":1,\"built\":3}"},
        {"page=2", 1, "{\"page\":2,\"built\":4}"},
        {"page=1", 1, "{\"page\":1,\"built\":3}"},
    };
    for (const auto& request : requests) {
        // Set before the request, because the service reads it through the captured reference
        // while answering.
        version = request.version;
        const auto result = post(service, "v1/list", request.text);
        ASSERT_TRUE(result);
        EXPECT_EQ(decipher(result->body), request.answer) << request.text << " at " << request.version;
    }
    // Requests answered from a kept text are recorded as well.
    EXPECT_EQ(service.received("v1/list").size(), std::size(requests));
}

TEST(WebServiceTest, GetRoutesAnswerRawBytes)
{
    TestWebService service;
    // A GET handler receives the whole request, with the query text already split into parameters,
    // and its body goes out without enciphering.
    service.routeGet("files/picture.png", [](const TestWebService::Received& request) {
        return TestWebService::Reply {200, "bytes of " + request.parameters.at("v"), "image/png"};
    });

    const auto result = pinnedClient(service)->Get("/files/picture.png?v=3");

    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "bytes of 3");
    EXPECT_EQ(result->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(pinnedClient(service)->Get("/files/other.png")->status, 404);
}

TEST(WebServiceTest, ASecondServiceOnAnotherCertificateFailsTheCheckOfThePinnedOne)
{
    TestWebService pinned;
    TestWebService other(TestWebService::otherCertificate());
    pinned.route("v1/path", [](const TestWebService::Parameters&) { return TestWebService::Answer {"{}"}; });
    other.route("v1/path", [](const TestWebService::Parameters&) { return TestWebService::Answer {"{}"}; });

    EXPECT_NE(pinned.port(), other.port());
    EXPECT_TRUE(post(pinned, "v1/path", "a=1"));
    // Both services have the same address and route, so the certificate is what makes this request
    // fail while the one above succeeds.
    EXPECT_FALSE(post(other, "v1/path", "a=1"));
}

} // namespace
