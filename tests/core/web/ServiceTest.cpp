/*
 * Sends requests to a local test server and checks what goes over the wire and which callback
 * answers. A test sets the server's answer, builds a request with a certificate and hands it to
 * send, which returns an outcome that is still empty. Deliver then runs frames until the callbacks
 * have filled it, and checks that each came once and on the engine thread. Requests belong to the
 * autorelease pool, which send drains at once, so the service has to keep what it needs while a
 * transfer is under way.
 */
#include "core/web/Service.h"

#include "core/web/ServiceRequest.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/net/HttpClient.h"

#include "tests/core/WebServiceFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using zf::core::Service;
using zf::core::ServiceRequest;

namespace {

// What the callbacks of one request leave behind. Data and error calls are counted apart, so a
// test can tell which came and whether one came twice.
struct Outcome {
    int dataCalls = 0;
    int errorCalls = 0;
    std::string body;
    int statusCode = 0;
    std::thread::id thread;

    int calls() const { return dataCalls + errorCalls; }
};

// A request that sends a body of its own.
class RawBodyRequest : public ServiceRequest {
public:
    static RawBodyRequest* create(std::string body)
    {
        auto* request = new RawBodyRequest(std::move(body));
        return platform::autoreleaseIfInitialized(request, request->init());
    }
    // This replaces the text built from parameters, so any that are added to such a request are
    // not sent.
    std::string getRequestData() const override { return _body; }

private:
    explicit RawBodyRequest(std::string body) : _body(std::move(body)) {}
    std::string _body;
};

class ServiceTest : public WebServiceFixture {
protected:
    ServiceRequest* request(const std::string& target, ServiceRequest::Type type = ServiceRequest::Type::GET)
    {
        ServiceRequest* made = ServiceRequest::create();
        made->setUrl(server.url(target));
        made->setType(type);
        // Certificate "a" is the one the test server is accepted with; the certificate test below
        // shows that "b" ends in an error.
        made->setServerCertificatePath(certificate("a"));
        return made;
    }

    // Sends the request, which only the autorelease pool holds; the outcome fills in later frames.
    std::shared_ptr<Outcome> send(ServiceRequest* sent)
    {
        // The callbacks share ownership of the outcome, so a late answer still has a place to
        // write if the test stopped waiting.
        auto outcome = std::make_shared<Outcome>();
        Service::request(
            sent,
            [outcome](const std::vector<char>& body) {
                ++outcome->dataCalls;
                outcome->body.assign(body.begin(), body.end());
                outcome->thread = std::this_thread::get_id();
            },
            [outcome](int statusCode) {
                ++outcome->errorCalls;
                outcome->statusCode = statusCode;
                outcome->thread = std::this_thread::get_id();
            });
        // This is checked before any frame runs: callers may rely on having the return of the call
        // behind them when a callback comes.
        EXPECT_EQ(outcome->calls(), 0) << "answered within the call";
        // The request may be destroyed here while its transfer is still open, so the caller must
        // not touch the pointer after send.
        platform::AutoreleasePool::getInstance().drain();
        return outcome;
    }

    // Runs frames until every outcome is in, then checks each came once, on this thread.
    void deliver(const std::vector<std::shared_ptr<Outcome>>& outcomes)
    {
        // The condition looks at all outcomes each time, so they may arrive in any order. If the
        // wait fails, ASSERT leaves only this function, and the caller goes on with outcomes that
        // may be empty.
        ASSERT_TRUE(runFramesUntil([&] {
            for (const auto& outcome : outcomes) {
                if (outcome->calls() == 0) {
                    return false;
                }
            }
            return true;
        }));
        // The extra frames let a repeated callback show up before the count is checked.
        runFrames(2);
        for (const auto& outcome : outcomes) {
            EXPECT_EQ(outcome->calls(), 1);
            EXPECT_EQ(outcome->thread, std::this_thread::get_id()) << "answered off the engine thread";
        }
    }

    Outcome deliverOne(ServiceRequest* sent)
    {
        auto outcome = send(sent);
        deliver({outcome});
        return *outcome;
    }
};

TEST_F(ServiceTest, StatusDecidesBetweenDataAndError)
{
    struct Case {
        int status;
        std::string body;
        bool isData;
    };
    // The range counted as data runs from 200 through 299, so 299 and 300 sit on either side of
    // its edge. A 204 without a body still makes a data call. The length 8 is needed because a
    // plain literal would end at the zero byte, leaving "ok".
    const Case cases[] = {
        {200, std::string("ok\0bytes", 8), true},
        {204, "", true},
        {299, "edge", true},
        {300, "multiple", false},
        {304, "", false},
        {404, "missing", false},
        {500, "broken", false},
    };
    for (const Case& c : cases) {
        // Each status has a path of its own, so an answer set for one case cannot serve another.
        const std::string target = "/status" + std::to_string(c.status);
        server.answer(target, c.status, c.body);
        const Outcome outcome = deliverOne(request(target));
        if (c.isData) {
            EXPECT_EQ(outcome.dataCalls, 1) << c.status;
            EXPECT_EQ(outcome.body, c.body) << c.status;
        } else {
            EXPECT_EQ(outcome.errorCalls, 1) << c.status;
            EXPECT_EQ(outcome.statusCode, c.status);
        }
    }
}

TEST_F(ServiceTest, GetCarriesTheParametersInTheQuery)
{
    server.answer("/q", 200, "fine");
    struct Case {
        std::string target;
        std::vector<std::pair<std::string, std::string>> params;
        std::string received;
    };
    // The parameters follow a "?", or an "&" when the address already has a query: "/q?v=2" with
    // a=1 gives "/q?v=2&a=1". Without parameters nothing is appended, not even a lone "?".
    const Case cases[] = {
        {"/q", {}, "/q"},
        {"/q", {{"b", "x y"}, {"a", "1"}}, "/q?a=1&b=x+y"},
        {"/q?v=2", {{"a", "1"}}, "/q?v=2&a=1"},
        {"/q?v=2", {}, "/q?v=2"},
    };
    for (const Case& c : cases) {
        ServiceRequest* sent = request(c.target);
        for (const auto& [key, value] : c.params) {
            sent->addParam(key, value);
        }
        EXPECT_EQ(deliverOne(sent).body, "fine");
        // Calling back() on an empty list is undefined, so the test stops here if nothing arrived.
        // Requests go out one at a time, so the last entry belongs to this case.
        ASSERT_FALSE(server.received().empty());
        EXPECT_EQ(server.received().back().method, "GET");
        EXPECT_EQ(server.received().back().target, c.received);
        EXPECT_EQ(server.received().back().body, "");
    }
}

TEST_F(ServiceTest, OtherMethodsSendTheParametersAsTheBody)
{
    server.answer("/form", 201, "made");
    const std::pair<ServiceRequest::Type, std::string> methods[] = {
        {ServiceRequest::Type::POST, "POST"},
        {ServiceRequest::Type::PUT, "PUT"},
        {ServiceRequest::Type::DELETE, "DELETE"},
    };
    for (const auto& [type, name] : methods) {
        ServiceRequest* sent = request("/form", type);
        // The value holds what looks like a second parameter. It arrives as "x y%26c%3D3", so the
        // server sees a and b but no c, and the path gets no query.
        sent->addParam("b", "x y&c=3");
        sent->addParam("a", 1);
        EXPECT_EQ(deliverOne(sent).body, "made");
        ASSERT_FALSE(server.received().empty());
        EXPECT_EQ(server.received().back().method, name);
        EXPECT_EQ(server.received().back().target, "/form");
        EXPECT_EQ(server.received().back().body, "a=1&b=x y%26c%3D3");
    }
}

TEST_F(ServiceTest, AnOverriddenBodyIsSentWhole)
{
    server.answer("/raw", 200, "ok");
    // Ten bytes: "data=" (5), a zero byte (1) and "tail" (4). Handling the body as a C string
    // anywhere on the way would cut it to 5.
    RawBodyRequest* sent = RawBodyRequest::create(std::string("data=\0tail", 10));
    sent->setUrl(server.url("/raw"));
    sent->setType(ServiceRequest::Type::POST);
    sent->setServerCertificatePath(certificate("a"));
    deliverOne(sent);
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, std::string("data=\0tail", 10));
}

TEST_F(ServiceTest, EachRequestKeepsItsOwnCertificate)
{
    server.answer("/pin", 200, "secret");
    platform::HttpClient* client = platform::HttpClient::getInstance();
    // The client is shared, so its settings are read before sending and compared afterwards. A
    // request's certificate and timeout must travel with the request and not be written to the
    // client.
    const std::string sharedCertificate = client->getSSLVerification();
    const int sharedConnectTimeout = client->getTimeoutForConnect();
    // Sent in one frame: settings of a later request never reach an earlier one.
    const std::string pins[] = {certificate("b"), certificate("a"), "", certificate("missing"), certificate("a")};
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (const std::string& pin : pins) {
        ServiceRequest* sent = request("/pin");
        sent->setServerCertificatePath(pin);
        sent->setTimeoutForConnect(7);
        outcomes.push_back(send(sent));
    }
    EXPECT_EQ(client->getSSLVerification(), sharedCertificate);
    EXPECT_EQ(client->getTimeoutForConnect(), sharedConnectTimeout);
    deliver(outcomes);
    // These run parallel to the pins, and only "a" gets through. A refused connection yields no
    // HTTP status, so the error callback receives 0 and no body.
    const bool accepted[] = {false, true, false, false, true};
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        SCOPED_TRACE(pins[i]);
        if (accepted[i]) {
            EXPECT_EQ(outcomes[i]->dataCalls, 1);
            EXPECT_EQ(outcomes[i]->body, "secret");
        } else {
            EXPECT_EQ(outcomes[i]->errorCalls, 1);
            EXPECT_EQ(outcomes[i]->statusCode, 0);
            EXPECT_EQ(outcomes[i]->body, "");
        }
    }
}

TEST_F(ServiceTest, AServerThatDoesNotAnswerInTimeIsAFailure)
{
    server.answer("/slow", 200, "late");
    // The hold comes before the request is sent, so the answer cannot beat the read limit. The
    // release waits until the outcome is in, or the server could still answer in time.
    server.hold();
    ServiceRequest* sent = request("/slow");
    // Lowering the limit from its default of 20 keeps the test short.
    sent->setTimeoutForRead(1);
    const Outcome outcome = deliverOne(sent);
    server.release();
    EXPECT_EQ(outcome.errorCalls, 1);
    EXPECT_EQ(outcome.statusCode, 0);
}

TEST_F(ServiceTest, EmptyCallbacksAndANullRequestAreHarmless)
{
    server.answer("/ok", 200, "ok");
    Service::request(request("/ok"), nullptr, nullptr);
    Service::request(request("/missing"), nullptr, nullptr);
    // A null request sends nothing, which is why the wait below looks for 2 arrivals and not 3.
    Service::request(nullptr, nullptr, nullptr);
    // Without callbacks there is no outcome to wait for, so the server's own record shows when
    // both requests have arrived.
    ASSERT_TRUE(runFramesUntil([&] { return server.received().size() == 2; }));
    // A marker request sent last comes back after both, since the client answers in order.
    deliverOne(request("/ok"));
    // Two requests and the marker make 3; a higher count would mean that the null request or a
    // repeat had gone out.
    EXPECT_EQ(server.received().size(), 3u);
}

} // namespace
