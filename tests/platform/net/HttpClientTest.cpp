/*
 * Runs the HTTP client against local TLS servers and checks what the servers received and what the
 * callbacks were told. A test sends requests, whose finished answers the client hands to a queue;
 * the test thread then runs that queue, and only there do the callbacks fill the shared map of
 * answers. Checks on answers therefore come after the delivery step. Request names are the keys of
 * that map and must differ within a test.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/scene/Director.h"
#include "platform/storage/FileUtils.h"

#include "tests/platform/net/EngineQueue.h"
#include "tests/platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

using platform::FileUtils;
using platform::HttpClient;
using platform::HttpRequest;
using platform::HttpResponse;

namespace {

// Must end with a slash, since file names are appended to it directly.
const std::string kCertificates = TEST_CERTIFICATE_DIR;

// The code starts at -1 because 0 is a real outcome, a request without an HTTP answer. A test can
// so tell a failed request from one whose callback didn't run.
struct Answer {
    int code = -1;
    std::string data;
    std::thread::id thread;
    int calls = 0;
};

// Gives each test its own servers, queue and client, so certificates, timeouts and received
// requests don't mix between tests.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file utilities are shared by the whole process, so the old root is put back after
        // each test.
        _savedRoot = files->getResourceRoot();
        files->setResourceRoot(kCertificates);
    }
    void TearDown() override { files->setResourceRoot(_savedRoot); }

    // Sends a request whose answer lands in answers[name]; the test drops its own reference at once.
    void send(const std::string& name, const std::string& url, HttpRequest::Type type = HttpRequest::Type::GET,
              const std::string& body = "")
    {
        auto* request = new HttpRequest();
        request->setUrl(url);
        request->setRequestType(type);
        // Passed with its length, so a body may contain NUL bytes.
        request->setRequestData(body.data(), body.size());
        // Name and URL are captured by value because the callback runs after this method has
        // returned.
        request->setResponseCallback([this, name, url](HttpClient* from, HttpResponse* response) {
            // Creates the entry on the first answer, so an empty map proves that no callback has
            // run.
            Answer& answer = answers[name];
            EXPECT_EQ(from, &client);
            EXPECT_EQ(response->getHttpRequest()->getUrl(), url);
            answer.code = response->getResponseCode();
            answer.data.assign(response->getResponseData().begin(), response->getResponseData().end());
            answer.thread = std::this_thread::get_id();
            ++answer.calls;
            order.push_back(name);
        });
        client.send(request);
        // The client has to hold the request by itself from here until the answer is delivered.
        request->release();
    }

    // Runs the engine queue until `count` answers came, then checks that nothing else is queued.
    void deliver(int count)
    {
        // Waits for the answers up to the queue's time limit. A failed ASSERT leaves only this
        // helper, and the test goes on with its own checks.
        ASSERT_EQ(engine.run(count), count);
        EXPECT_EQ(engine.pending(), 0u);
        for (const auto& [name, answer] : answers) {
            EXPECT_EQ(answer.calls, 1) << name;
            EXPECT_EQ(answer.thread, std::this_thread::get_id()) << name << " answered off the engine thread";
        }
    }

    FileUtils* files = FileUtils::getInstance();
    LoopbackServer serverA {kCertificates + "a.crt", kCertificates + "a.key"};
    LoopbackServer serverB {kCertificates + "b.crt", kCertificates + "b.key"};
    EngineQueue engine;
    // Declared after the servers and the queue, so it is destroyed before them, and its hand-off
    // function has a live queue to push to for as long as the client exists.
    HttpClient client {[this](std::function<void()> function) { engine.push(std::move(function)); }};
    std::map<std::string, Answer> answers;
    std::vector<std::string> order;

private:
    std::string _savedRoot;
};

TEST_F(HttpClientTest, GetSendsTheQueryAsGivenAndAnswersOnlyThroughTheQueue)
{
    client.setSSLVerification(kCertificates + "a.crt");
    send("get", serverA.url("/echo?a=1&b=x%20y+z"));

    // A count of 0 returns at once and runs nothing, even if the answer is already queued.
    ASSERT_EQ(engine.run(0), 0);
    EXPECT_TRUE(answers.empty()) << "no callback may run before the engine drains its queue";
    deliver(1);
    EXPECT_EQ(answers["get"].code, 200);
    // The server echoes the target, so both ways of writing a space, %20 and +, must come back
    // unchanged.
    EXPECT_EQ(answers["get"].data, "/echo?a=1&b=x%20y+z");
    ASSERT_EQ(serverA.received().size(), 1u);
    EXPECT_EQ(serverA.received()[0].method, "GET");
}

TEST_F(HttpClientTest, BodiesAreSentAndReturnedByteExact)
{
    // The length is needed because the text has a NUL inside. It counts 22 characters and the
    // literal's closing NUL, so the body ends in a zero byte too.
    const std::string body("data=ab+c/d==&e\0\x01\xff end", 23);
    client.setSSLVerification(kCertificates + "a.crt");
    const struct {
        const char* name;
        HttpRequest::Type type;
        const char* method;
        std::string body;
    } cases[] = {
        {"post", HttpRequest::Type::POST, "POST", body},
        {"put", HttpRequest::Type::PUT, "PUT", body},
        {"delete", HttpRequest::Type::DELETE, "DELETE", body},
        {"empty post", HttpRequest::Type::POST, "POST", ""},
        // Above libcurl's "Expect: 100-continue" threshold, below the test server's form limit.
        {"large post", HttpRequest::Type::POST, "POST", std::string(8000, '+')},
    };
    for (const auto& c : cases) {
        send(c.name, serverA.url("/echo"), c.type, c.body);
    }
    deliver(5);

    std::vector<LoopbackServer::Received> received = serverA.received();
    ASSERT_EQ(received.size(), 5u);
    // Pairs the server's list with the table by index, which relies on requests reaching the
    // server in the order they were sent.
    for (std::size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].method, cases[i].method) << cases[i].name;
        EXPECT_EQ(received[i].body, cases[i].body) << cases[i].name;
        EXPECT_EQ(answers[cases[i].name].code, 200) << cases[i].name;
        EXPECT_EQ(answers[cases[i].name].data, cases[i].body) << cases[i].name;
    }
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, EveryHttpStatusIsReportedWithItsBody)
{
    client.setSSLVerification(kCertificates + "a.crt");
    // A redirect is an answer like the others: 302 is reported and its target is not fetched. The
    // statuses 204 and 304 carry no body.
    const struct {
        const char* target;
        int code;
        const char* data;
    } cases[] = {
        {"/status/200", 200, "status 200"},
        {"/status/204", 204, ""},
        {"/status/299", 299, "status 299"},
        {"/status/300", 300, "status 300"},
        {"/redirect", 302, ""},
        {"/status/304", 304, ""},
        {"/status/404", 404, "status 404"},
        {"/status/500", 500, "status 500"},
    };
    for (const auto& c : cases) {
        send(c.target, serverA.url(c.target));
    }
    deliver(8);
    for (const auto& c : cases) {
        EXPECT_EQ(answers[c.target].code, c.code) << c.target;
        EXPECT_EQ(answers[c.target].data, c.data) << c.target;
    }
    for (const auto& received : serverA.received()) {
        EXPECT_NE(received.target, "/echo") << "a redirect was followed";
    }
}

TEST_F(HttpClientTest, QueuedRequestsKeepTheCertificateTheyWereSentWith)
{
    // All queued before the first answer, each with different settings.
    const struct {
        // The certificate names starting with assets/ are looked up under the resource root set by
        // the fixture, the others are full paths. Code 0 marks a connection that must not be made,
        // including those where the certificate can't be loaded.
        const char* name;
        std::string certificate;
        const LoopbackServer* server;
        int code;
    } cases[] = {
        {"A pinned to A", "assets/a.crt", &serverA, 200},
        {"B pinned to A", "assets/a.crt", &serverB, 0},
        {"B pinned to B", kCertificates + "b.crt", &serverB, 200},
        {"A pinned to B", kCertificates + "b.crt", &serverA, 0},
        {"A with the system store", "", &serverA, 0},
        {"A pinned to a missing file", "assets/missing.crt", &serverA, 0},
        {"A pinned to a non-certificate", kCertificates + "a.key", &serverA, 0},
        {"A pinned to A again", kCertificates + "a.crt", &serverA, 200},
    };
    std::vector<std::string> sent;
    for (const auto& c : cases) {
        // Changed before each send while earlier requests may still wait. If the client read it
        // only when a request starts, "A pinned to B" could run with the last certificate, a.crt,
        // and wrongly give 200.
        client.setSSLVerification(c.certificate);
        // Numbers the requests by their place in the table, from 0, so the missing file is case 5
        // and the non-certificate is case 6.
        send(c.name, c.server->url("/echo?case=" + std::to_string(sent.size())));
        sent.push_back(c.name);
    }
    deliver(8);

    EXPECT_EQ(order, sent) << "answers come in send order";
    for (const auto& c : cases) {
        EXPECT_EQ(answers[c.name].code, c.code) << c.name;
        if (c.code == 0) {
            EXPECT_EQ(answers[c.name].data, "") << c.name;
        }
    }
    for (const auto& received : serverA.received()) {
        EXPECT_NE(received.target, "/echo?case=5") << "sent without its certificate";
        EXPECT_NE(received.target, "/echo?case=6") << "sent without its certificate";
    }
    // Only cases 0 and 7 get through to server A and only case 2 to server B; the others end
    // before a request is sent.
    EXPECT_EQ(serverA.received().size(), 2u);
    EXPECT_EQ(serverB.received().size(), 1u);
}

// A resumed session saves the full handshake. The request to B in between checks that a session
// with one server doesn't push out the one kept for another.
TEST_F(HttpClientTest, LaterRequestsToAServerResumeItsTlsSession)
{
    const struct {
        const char* name;
        const LoopbackServer* server;
        const char* certificate;
    } cases[] = {
        {"A first", &serverA, "a.crt"},
        {"A second", &serverA, "a.crt"},
        {"B between", &serverB, "b.crt"},
        {"A after B", &serverA, "a.crt"},
    };
    for (const auto& c : cases) {
        client.setSSLVerification(kCertificates + c.certificate);
        send(c.name, c.server->url("/echo"));
    }
    deliver(4);

    for (const auto& c : cases) {
        EXPECT_EQ(answers[c.name].code, 200) << c.name;
    }
    const std::vector<LoopbackServer::Received> atA = serverA.received();
    ASSERT_EQ(atA.size(), 3u);
    // The first contact has no session to resume, and neither has the single request to B.
    EXPECT_FALSE(atA[0].resumedSession);
    EXPECT_TRUE(atA[1].resumedSession);
    EXPECT_TRUE(atA[2].resumedSession);
    ASSERT_EQ(serverB.received().size(), 1u);
    EXPECT_FALSE(serverB.received()[0].resumedSession);
}

TEST_F(HttpClientTest, NoAnswerGivesCodeZero)
{
    int closedPort = 0;
    {
        // Takes a port that was free a moment ago and gives it up at the end of the block, so the
        // connection to it is refused.
        LoopbackServer gone(kCertificates + "a.crt", kCertificates + "a.key");
        closedPort = gone.port();
    }
    client.setSSLVerification(kCertificates + "a.crt");
    send("refused", "https://127.0.0.1:" + std::to_string(closedPort) + "/echo");
    // The file may well exist on the machine; the empty data checked below shows that it wasn't
    // read.
    send("not http", "file:///etc/hostname");
    send("bad url", "https://");
    // Shortens the wait for the held request. At the default of 20 seconds the limit of 10 below
    // would be missed.
    client.setTimeoutForRead(1);
    const auto start = std::chrono::steady_clock::now();
    send("timed out", serverA.url("/hold"));
    deliver(4);

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    for (const auto& [name, answer] : answers) {
        EXPECT_EQ(answer.code, 0) << name;
        EXPECT_EQ(answer.data, "") << name;
    }
}

// A loopback port whose connections the kernel accepts but nobody answers, so
// the TLS handshake never completes. Returns the socket; the port goes to `port`.
int silentListener(int& port)
{
    // The port stays 0 in the zeroed address, so the kernel picks a free one and getsockname tells
    // which. There is no accept call: the kernel completes TCP connections up to the backlog by
    // itself, and the client's first TLS message gets no reply.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

TEST_F(HttpClientTest, ConnectTimeoutCoversTheHandshake)
{
    int port = 0;
    int listener = silentListener(port);
    ASSERT_GE(listener, 0);
    client.setSSLVerification(kCertificates + "a.crt");
    client.setTimeoutForConnect(1);
    // Far above the 10 seconds allowed below, so only the connect timeout of 1 second can end the
    // request in time. It must go on counting after TCP has connected.
    client.setTimeoutForRead(20);
    const auto start = std::chrono::steady_clock::now();
    send("silent", "https://127.0.0.1:" + std::to_string(port) + "/echo");
    deliver(1);
    close(listener);

    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(answers["silent"].code, 0);
}

TEST_F(HttpClientTest, StoppingTheClientCutsATransferShortAndDeliversNothing)
{
    // A client of its own, because the test destroys it in the middle; it hands its answers to the
    // fixture's queue.
    auto stopped =
        std::make_unique<HttpClient>([this](std::function<void()> function) { engine.push(std::move(function)); });
    auto* request = new HttpRequest();
    request->setUrl(serverA.url("/hold"));
    bool called = false;
    request->setResponseCallback([&called](HttpClient*, HttpResponse*) { called = true; });
    stopped->setSSLVerification(kCertificates + "a.crt");
    stopped->send(request);
    request->release();

    const auto start = std::chrono::steady_clock::now();
    // Waits until the server has the request. Stopping earlier might only drop a request still
    // waiting to start, not cut a running transfer.
    while (serverA.received().empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::yield();
    }
    // Must return without waiting for the held answer; the time check after it covers the wait for
    // the server as well.
    stopped.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // With no time to wait, the queue still runs a function that is already there, so 0 means that
    // none was handed over.
    EXPECT_EQ(engine.run(1, std::chrono::seconds(0)), 0);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, SharedClientAnswersInsideADirectorFrame)
{
    HttpClient* shared = HttpClient::getInstance();
    EXPECT_EQ(HttpClient::getInstance(), shared);
    shared->setSSLVerification(kCertificates + "a.crt");
    auto* request = new HttpRequest();
    request->setUrl(serverA.url("/echo?shared"));
    int calls = 0;
    bool insideFrame = false;
    bool answeredInsideFrame = false;
    request->setResponseCallback([&](HttpClient* from, HttpResponse* response) {
        EXPECT_EQ(from, shared);
        EXPECT_EQ(response->getResponseCode(), 200);
        // Copies the flag at the moment of the call. The test loop sets it only around runFrame,
        // so true means the director's frame ran the callback.
        answeredInsideFrame = insideFrame;
        ++calls;
    });
    shared->send(request);
    request->release();

    platform::Director* director = platform::Director::getInstance();
    director->startAnimation();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The transfer goes on beside the frames, so it isn't known which one brings the answer; the
    // deadline ends the loop if none does.
    while (calls == 0 && std::chrono::steady_clock::now() < deadline) {
        insideFrame = true;
        director->runFrame(1.0f / 60);
        insideFrame = false;
    }
    // A few more frames give a second delivery of the same answer the chance to show in the count.
    for (int frame = 0; frame < 3; ++frame) {
        director->runFrame(1.0f / 60);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(answeredInsideFrame);
    // The shared client outlives this test, so its certificate is set back to the empty default.
    shared->setSSLVerification("");
    platform::Director::destroyInstance();
}

TEST(HttpClientDefaults, TimeoutsStartAtTwentySeconds)
{
    // Nothing is sent, so the hand-off function can be empty and the fixture with its servers
    // isn't needed.
    HttpClient client([](std::function<void()>) {});
    EXPECT_EQ(client.getTimeoutForConnect(), 20);
    EXPECT_EQ(client.getTimeoutForRead(), 20);
    EXPECT_EQ(client.getSSLVerification(), "");
}

} // namespace
