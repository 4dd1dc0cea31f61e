/*
 * Sends festival info requests through FestivalService to the fixture's test web service and
 * checks what comes back. The ask helper turns the success and failure callbacks into one Outcome
 * by running frames until either has fired, so the tests read as plain calls. They cover the
 * posted parameters, the pack taken from several answer bodies, and the codes reported for a
 * refused and a null request. Routes and faults are set on the same service the requests reach, so
 * each must be set before the ask it is meant to affect.
 */
#include "festival/web/FestivalService.h"
#include "core/web/ServiceFailureResponse.h"
#include "festival/web/ServiceFestivalInfoRequest.h"
#include "festival/web/ServiceFestivalInfoResponse.h"
#include "player/web/RequestFromJson.h"
#include "tests/festival/FestivalFixture.h"

#include <memory>
#include <string>

using festival_test::FestivalFixture;
using test_support::TestWebService;

namespace {

// What one festival info exchange ended with.
struct Outcome {
    bool answered = false;
    bool success = false;
    int failureCode = 0;
    // Keeps this starting value unless the answer held a pack, so read it only when hasPack is
    // true.
    int packFestivalId = -100;
    bool hasPack = false;
};

class FestivalServiceTest : public FestivalFixture {
protected:
    Outcome ask(ServiceFestivalInfoRequest* request)
    {
        // Both callbacks hold a share of the outcome, so an answer that comes after the wait has
        // given up still writes to live memory.
        auto outcome = std::make_shared<Outcome>();
        FestivalService::findInfo(
            request,
            [outcome](ServiceFestivalInfoResponse* response) {
                outcome->answered = outcome->success = true;
                outcome->hasPack = response->getPackData() != nullptr;
                if (outcome->hasPack) {
                    outcome->packFestivalId = response->getPackData()->getFestivalId();
                }
            },
            [outcome](zf::core::ServiceFailureResponse* failure) {
                outcome->answered = true;
                outcome->failureCode = failure->getStatusCode();
            });
        // ASSERT_TRUE cannot be used in a function that returns a value. If the wait runs out, the
        // failure is recorded and the caller gets an outcome with answered still false.
        EXPECT_TRUE(runFramesUntil([outcome] { return outcome->answered; }));
        return *outcome;
    }
};

TEST_F(FestivalServiceTest, TheRequestPostsThePlatformAloneAndARebuildIsTheSame)
{
    ServiceFestivalInfoRequest* request = ServiceFestivalInfoRequest::create();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getUrl(), service.url("v1/festival/info"));
    EXPECT_EQ(request->getRequestType(), service::request::FESTIVAL_INFO);
    EXPECT_EQ(request->getJson(), "");
    // Copied before ask hands the request over, so the check at the end does not touch the request
    // after its exchange.
    const std::string body = request->getRequestData();
    ask(request);
    ASSERT_EQ(service.received("v1/festival/info").size(), 1u);
    // The whole text is compared, so an added parameter fails here too.
    EXPECT_EQ(service.received("v1/festival/info")[0].plainText, "platform=2");

    rapidjson::Document json;
    json.SetObject();
    PlinkoraRequest* rebuilt = service::request::requestFromJson(service::request::FESTIVAL_INFO, json);
    ASSERT_NE(dynamic_cast<ServiceFestivalInfoRequest*>(rebuilt), nullptr);
    EXPECT_EQ(TestWebService::parseParameters(rebuilt->getRequestData()).size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // body begins with "data=".
    EXPECT_EQ(rebuilt->getRequestData().rfind("data=", 0), 0u);
    EXPECT_EQ(body.rfind("data=", 0), 0u);
}

TEST_F(FestivalServiceTest, AnswersGiveTheFirstPackOrNoneAndFailuresTheirCodes)
{
    // An entry that is not an object is passed over: in "[5, {4}]" the 5 is skipped and pack 4 is
    // given. With packs 4 and 5 the first wins. festivalId is compared only where hasPack is true.
    const struct {
        const char* festivals;
        bool hasPack;
        int festivalId;
    } answers[] = {{"[]", false, 0},
                   {"{}", false, 0},
                   {"[5, {\"festival_id\":4}]", true, 4},
                   {"[{\"festival_id\":4}, {\"festival_id\":5}]", true, 4}};
    for (const auto& a : answers) {
        routes.serveFestivals(a.festivals);
        const Outcome outcome = ask(ServiceFestivalInfoRequest::create());
        EXPECT_TRUE(outcome.success) << a.festivals;
        EXPECT_EQ(outcome.hasPack, a.hasPack) << a.festivals;
        if (a.hasPack) {
            EXPECT_EQ(outcome.packFestivalId, a.festivalId) << a.festivals;
        }
    }
    // Here the body itself is an empty object, unlike the "{}" row above, which is only the value
    // given for the festivals.
    service.route("v1/festival/info", [](const TestWebService::Parameters&) { return TestWebService::Answer {"{}"}; });
    EXPECT_TRUE(ask(ServiceFestivalInfoRequest::create()).success) << "no festivals key";

    // The HTTP status must reach the failure callback unchanged, as its code.
    service.fault("v1/festival/info", TestWebService::Fault::STATUS_CODE, 503);
    const Outcome refused = ask(ServiceFestivalInfoRequest::create());
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.failureCode, 503);
    service.fault("v1/festival/info", TestWebService::Fault::UNDECIPHERABLE);
    const Outcome unreadable = ask(ServiceFestivalInfoRequest::create());
    EXPECT_TRUE(unreadable.success) << "an unreadable body is an answer without packs";
    EXPECT_FALSE(unreadable.hasPack);
    service.clearFault("v1/festival/info");
    // Emptied so that the last check sees only what the null request caused, which must be
    // nothing.
    service.clearReceived();
    EXPECT_EQ(ask(nullptr).failureCode, zf::core::ServiceFailureResponse::NO_REQUEST);
    EXPECT_TRUE(service.received().empty());
}

} // namespace
