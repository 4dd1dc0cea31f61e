/*
 * Sends the CraftService calls to a test web service backed by a stage store and checks both the
 * posted parameters and the answers. One table gives each call its request, expected path,
 * expected texts and success summary, and three of the tests walk that table: signed in, signed
 * out and under service faults. The callbacks write into an Outcome, and frames are run until it
 * is filled. Rows of one walk share the store, so a row sees what the rows before it changed and
 * the table's order is part of the expectations.
 */
#include "craft/service/CraftService.h"

#include "core/web/ServiceFailureResponse.h"
#include "craft/service/api/ServiceCraftDifficultyAreasRequest.h"
#include "craft/service/api/ServiceCraftDifficultyAreasResponse.h"
#include "craft/service/api/ServiceCraftStageDeleteRequest.h"
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"
#include "craft/service/api/ServiceCraftStageDetailRequest.h"
#include "craft/service/api/ServiceCraftStageDetailResponse.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesRequest.h"
#include "craft/service/api/ServiceCraftStageDifficultyStagesResponse.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "craft/service/api/ServiceCraftStageLikeRequest.h"
#include "craft/service/api/ServiceCraftStageLikeResponse.h"
#include "craft/service/api/ServiceCraftStagePickupsRequest.h"
#include "craft/service/api/ServiceCraftStagePickupsResponse.h"
#include "craft/service/api/ServiceCraftStageSaveRequest.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfFavoritesResponse.h"
#include "craft/service/api/ServiceCraftStageSelfStagesRequest.h"
#include "craft/service/api/ServiceCraftStageSelfStagesResponse.h"
#include "craft/service/api/ServiceCraftStageStagesRequest.h"
#include "craft/service/api/ServiceCraftStageStagesResponse.h"
#include "craft/service/api/ServiceCraftStageUserStagesRequest.h"
#include "craft/service/api/ServiceCraftStageUserStagesResponse.h"
#include "craft/service/api/ServiceCraftTrendAreasRequest.h"
#include "craft/service/api/ServiceCraftTrendAreasResponse.h"
#include "craft/service/api/ServiceCraftUserDetailRequest.h"
#include "craft/service/api/ServiceCraftUserDetailResponse.h"
#include "craft/service/api/ServiceCraftUserPopularLikeRequest.h"
#include "craft/service/api/ServiceCraftUserPopularLikeResponse.h"
#include "tests/support/StageServiceFixture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using game_service::StageServiceStore;
using test_support::TestWebService;

// What one call came back with: the failure code, or the success summarised from its getters.
struct Outcome {
    std::optional<int> failure;
    std::optional<std::string> success;
    // Either callback ends the wait. An Outcome that is still not done means that neither callback
    // has run.
    bool done() const { return failure.has_value() || success.has_value(); }
};

// The callback keeps a reference to the Outcome, so the Outcome has to stay alive until the
// request has ended.
CraftService::FailureCallback recordFailure(Outcome& outcome)
{
    return [&outcome](zf::core::ServiceFailureResponse* failure) { outcome.failure = failure->getStatusCode(); };
}

// Joins the stage ids with commas in list order, so one string compares both content and order:
// "a" then "b" gives "a,b", and an empty list gives "".
std::string idsOf(const std::vector<stage::remote::Information>& stages)
{
    std::string ids;
    for (const auto& record : stages) {
        ids += (ids.empty() ? "" : ",") + record.stageId;
    }
    return ids;
}

// Writes each area as key=stageId in the map's own order, which the expected answers spell
// alphabetically. An area whose record has no id still shows as "key=", so a missing area and an
// empty one read differently.
std::string areasOf(const AreaStagesResponse::AreaMap& areas)
{
    std::string text;
    for (const auto& [key, record] : areas) {
        // The text is never empty after the first entry, because "=" is added even for an empty
        // id. The comma therefore stands between all entries.
        text += (text.empty() ? "" : ",") + key + "=" + record.stageId;
    }
    return text;
}

// A rapidjson document can be moved but not copied, so it is handed over by value to the request
// that takes it. Parse errors are not checked here; the literal passed in has to be valid JSON.
rapidjson::Document parsed(const char* json)
{
    rapidjson::Document document;
    document.Parse(json);
    return document;
}

// One call of each kind, with the request a fixed set of values makes.
struct Call {
    // Used only to label failures in the test output.
    const char* name;
    // Compared as a whole with the received path, which has no leading slash.
    const char* path;
    // Builds a new request at each use, so one row can be sent many times and picks up the sign-in
    // state of that moment.
    std::function<void(Outcome&)> send;
    // The parameter text signed in as P, and signed out (nullopt: the request cannot be made).
    std::string signedIn;
    // An empty string is not the same as nullopt: "" expects a request with no parameters to be
    // sent, nullopt expects nothing to be sent.
    std::optional<std::string> signedOut;
    // The success summary for the stored stages.
    std::string answer;
};

class CraftServiceTest : public test_support::StageServiceFixture {
protected:
    // Stores just enough for each row to have an answer: a published stage by another player, and
    // a private one by the signed-in player.
    void SetUp() override
    {
        test_support::StageServiceFixture::SetUp();
        StageServiceStore::Stage published;
        // The 3 is the like count that findStageDetail reads back as "s1 Builder 3".
        published.record = stage::remote::Information("s1", stage::remote::PUBLISHED, 3, false, false, 100, 2, 5, "{}",
                                                      player::Information("U", "Builder", "JP", 0, 0, 0));
        // Makes s1 match the difficulty_type=1 request and appear as maniac_stage in the
        // difficulty areas, while the other four areas stay empty.
        published.difficulty = 1;
        store.addStage(published);
        StageServiceStore::Stage own;
        // Being private, this stage has to be absent from findStages, which expects "s1" alone. It
        // is what findSelfStages returns and what postStageDelete later removes.
        own.record = stage::remote::Information("mine", stage::remote::PRIVATE, 0, false, false, 0, 0, 0, "{}",
                                                player::Information(PLAYER_ID, "Player", "JP", 0, 0, 0));
        store.addStage(own);
        // findSelfFavorites needs this favourite, and postStageFavorite takes it away again
        // further down the table.
        store.setFavorite(PLAYER_ID, "s1", true);
        store.addPickupGroup("G", {"s1"});
    }

    // Sends one call and waits for its end. When nothing arrives, the expectation fails under the
    // call's name but the walk goes on, and the Outcome comes back with both fields empty.
    Outcome run(const Call& call)
    {
        // Without this the requests of earlier rows would still be counted, and the check for
        // exactly one received request would fail.
        service.clearReceived();
        Outcome outcome;
        call.send(outcome);
        EXPECT_TRUE(runFramesUntil([&outcome] { return outcome.done(); })) << call.name;
        return outcome;
    }

    // Rows that read a stage or a favourite come before the rows that delete it. When adding a
    // row, check what it changes for the rows below.
    static std::vector<Call> calls()
    {
        // The parameter text lists its keys alphabetically, so unique_user_id and user_id can be
        // appended to this shared part. A key such as difficulty_type sorts before limit, which is
        // why that row spells its text out.
        const std::string list = "limit=120&offset=0&sort=0&term_type=0";
        return {
            {"findStages", "v1/craft/stage/stages",
             [](Outcome& o) {
                 // The last argument becomes limit, here 120.
                 CraftService::findStages(
                     ServiceCraftStageStagesRequest::create(0, 0, 0, 120),
                     [&o](ServiceCraftStageStagesResponse* r) { o.success = idsOf(r->getRemoteInformations()); },
                     recordFailure(o));
             },
             list + "&unique_user_id=P", list, "s1"},
            {"findDifficultyStages", "v1/craft/stage/difficulty/stages",
             [](Outcome& o) {
                 // The first argument becomes difficulty_type, the third sort and the last limit:
                 // 1, 4 and 120 in the expected text.
                 CraftService::findDifficultyStages(
                     ServiceCraftStageDifficultyStagesRequest::create(1, 0, 4, 0, 120),
                     [&o](ServiceCraftStageDifficultyStagesResponse* r) {
                         o.success = idsOf(r->getRemoteInformations());
                     },
                     recordFailure(o));
             },
             "difficulty_type=1&limit=120&offset=0&sort=4&term_type=0&unique_user_id=P",
             "difficulty_type=1&limit=120&offset=0&sort=4&term_type=0", "s1"},
            {"findSelfStages", "v1/craft/stage/self/stages",
             [](Outcome& o) {
                 // Sort 3 and limit 24 differ from the other lists, so a mix-up of the arguments
                 // would show in the text.
                 CraftService::findSelfStages(
                     ServiceCraftStageSelfStagesRequest::create(0, 3, 0, 24),
                     [&o](ServiceCraftStageSelfStagesResponse* r) { o.success = idsOf(r->getRemoteInformations()); },
                     recordFailure(o));
             },
             "limit=24&offset=0&sort=3&term_type=0&unique_user_id=P", std::nullopt, "mine"},
            {"findSelfFavorites", "v1/craft/stage/self/favorites",
             [](Outcome& o) {
                 CraftService::findSelfFavorites(
                     ServiceCraftStageSelfFavoritesRequest::create(0, 0, 0, 120),
                     [&o](ServiceCraftStageSelfFavoritesResponse* r) {
                         // The suffix proves that the flag is filled in for the asking player,
                         // since s1 was stored with its flags false. An empty list would make
                         // at(0) throw.
                         o.success = idsOf(r->getRemoteInformations()) +
                             (r->getRemoteInformations().at(0).favorite ? " favorite" : "");
                     },
                     recordFailure(o));
             },
             list + "&unique_user_id=P", std::nullopt, "s1 favorite"},
            {"findStageDetail", "v1/craft/stage/detail",
             [](Outcome& o) {
                 CraftService::findStageDetail(
                     ServiceCraftStageDetailRequest::create("s1"),
                     [&o](ServiceCraftStageDetailResponse* r) {
                         const auto& record = r->getRemoteInformation();
                         // Takes one value from the record, one from its nested user and one
                         // number, so each level of the answer is read. The count is still 3
                         // because the like is sent further down.
                         o.success = record.stageId + " " + record.user.name + " " + std::to_string(record.likeCount);
                     },
                     recordFailure(o));
             },
             "stage_id=s1&unique_user_id=P", "stage_id=s1", "s1 Builder 3"},
            {"postStageSave", "v1/craft/stage/save",
             [](Outcome& o) {
                 // The & and = inside the structure must be escaped, or they would read as
                 // parameter separators: x&y=z travels as x%26y%3Dz, while braces, quotes and the
                 // colon stay as they are. The empty stage id is left out of the text, and the
                 // store answers with a new id.
                 CraftService::postStageSave(
                     ServiceCraftStageSaveRequest::create(R"({"a":"x&y=z"})", 0, ""),
                     [&o](ServiceCraftStageSaveResponse* r) { o.success = r->getStageId(); }, recordFailure(o));
             },
             R"(status=0&structure={"a":"x%26y%3Dz"}&unique_user_id=P)", std::nullopt, "stage-1"},
            {"postStageDelete", "v1/craft/stage/delete",
             [](Outcome& o) {
                 CraftService::postStageDelete(
                     ServiceCraftStageDeleteRequest::create("mine"),
                     [&o](ServiceCraftStageDeleteResponse* r) { o.success = r->getResult() ? "deleted" : "kept"; },
                     recordFailure(o));
             },
             "stage_id=mine&unique_user_id=P", std::nullopt, "deleted"},
            {"postStageLike", "v1/craft/stage/like/add",
             [](Outcome& o) {
                 // The action selects the path and not a parameter: ADD posts to like/add, with
                 // the same two parameters as other calls on a stage.
                 CraftService::postStageLike(
                     ServiceCraftStageLikeRequest::create("s1", ServiceCraftStageLikeRequest::ADD),
                     [&o](ServiceCraftStageLikeResponse* r) { o.success = r->getStatus() ? "error" : "liked"; },
                     recordFailure(o));
             },
             "stage_id=s1&unique_user_id=P", std::nullopt, "liked"},
            {"postStageFavorite", "v1/craft/stage/favorite/delete",
             [](Outcome& o) {
                 // REMOVE selects favorite/delete in the same way.
                 CraftService::postStageFavorite(
                     ServiceCraftStageFavoriteRequest::create("s1", ServiceCraftStageFavoriteRequest::REMOVE),
                     [&o](ServiceCraftStageFavoriteResponse* r) { o.success = std::to_string(r->getStatus()); },
                     recordFailure(o));
             },
             "stage_id=s1&unique_user_id=P", std::nullopt, "0"},
            {"findStagePickups", "v1/craft/stage/pickups",
             [](Outcome& o) {
                 CraftService::findStagePickups(
                     ServiceCraftStagePickupsRequest::create(),
                     [&o](ServiceCraftStagePickupsResponse* r) {
                         // Reads the list of group names and the map of stages by group, which the
                         // answer holds separately. Either one missing would make at() throw.
                         o.success = r->getPickupGroups().at(0) + ":" + idsOf(r->getPickups().at("G"));
                     },
                     recordFailure(o));
             },
             "unique_user_id=P", "", "G:s1"},
            {"findUserStages", "v1/craft/stage/user/stages",
             [](Outcome& o) {
                 CraftService::findUserStages(
                     ServiceCraftStageUserStagesRequest::create("U", 0, 0, 0, 120),
                     [&o](ServiceCraftStageUserStagesResponse* r) { o.success = idsOf(r->getRemoteInformations()); },
                     recordFailure(o));
             },
             list + "&unique_user_id=P&user_id=U", list + "&user_id=U", "s1"},
            {"findUserDetail", "v1/craft/user/detail",
             [](Outcome& o) {
                 // This request takes its parameters from a JSON object. Its text carries no
                 // unique_user_id even when signed in, so both expected texts are equal.
                 CraftService::findUserDetail(
                     ServiceCraftUserDetailRequest::create(parsed(R"({"user_id":"U"})")),
                     [&o](ServiceCraftUserDetailResponse* r) {
                         o.success = r->getPlayerInfo().name + " " + std::to_string(r->getPlayerInfo().totalLikeCount);
                     },
                     recordFailure(o));
             },
             // The like made above counts.
             "user_id=U", "user_id=U", "Builder 4"},
            {"findPopularUsers", "v1/craft/user/popular/like",
             [](Outcome& o) {
                 CraftService::findPopularUsers(
                     ServiceCraftUserPopularLikeRequest::create(),
                     [&o](ServiceCraftUserPopularLikeResponse* r) {
                         // Names the builder of the first record beside the ids, so "U:s1" checks
                         // both who is listed and with which stage.
                         o.success =
                             r->getRemoteInformations().at(0).user.userId + ":" + idsOf(r->getRemoteInformations());
                     },
                     recordFailure(o));
             },
             "unique_user_id=P", "", "U:s1"},
            {"findTrendAreas", "v1/craft/trend/areas",
             [](Outcome& o) {
                 // s1 has to lead all four periods, as no other published stage is stored.
                 CraftService::findTrendAreas(
                     ServiceCraftTrendAreasRequest::create(),
                     [&o](ServiceCraftTrendAreasResponse* r) { o.success = areasOf(r->getStagesInformation()); },
                     recordFailure(o));
             },
             "unique_user_id=P", "",
             "one_day_trend_stage=s1,one_month_trend_stage=s1,one_week_trend_stage=s1,three_days_trend_stage=s1"},
            {"findDifficultyAreas", "v1/craft/difficulty/areas",
             [](Outcome& o) {
                 // The four areas without a stage must still be present with an empty id.
                 CraftService::findDifficultyAreas(
                     ServiceCraftDifficultyAreasRequest::create(),
                     [&o](ServiceCraftDifficultyAreasResponse* r) { o.success = areasOf(r->getRemoteInformations()); },
                     recordFailure(o));
             },
             "unique_user_id=P", "", "easy_stages=,hard_stage=,maniac_stage=s1,normal_stage=,very_hard_stage="},
        };
    }
};

TEST_F(CraftServiceTest, EveryCallPostsItsPathAndParametersAndReadsTheAnswer)
{
    for (const Call& call : calls()) {
        SCOPED_TRACE(call.name);
        const Outcome outcome = run(call);
        // An empty optional never equals a string, so a call that did not succeed fails here too.
        EXPECT_EQ(outcome.success, call.answer);
        EXPECT_FALSE(outcome.failure.has_value());
        const auto received = service.received();
        // An assertion and not an expectation, because received[0] below needs an element. It ends
        // the whole walk.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "POST");
        EXPECT_EQ(received[0].path, call.path);
        EXPECT_EQ(received[0].plainText, call.signedIn);
    }
}

TEST_F(CraftServiceTest, SignedOutTheIdIsLeftOutOrTheCallFailsAtOnceWithoutSending)
{
    // Signing out comes after the set-up, so the store still holds the player's stages and
    // favourite. Only the missing id can explain a call that fails.
    signOut();
    for (const Call& call : calls()) {
        SCOPED_TRACE(call.name);
        service.clearReceived();
        Outcome outcome;
        // Sent directly and not through run, since run would advance frames and hide whether the
        // failure was reported inside the call itself.
        call.send(outcome);
        // Tests whether a text is present at all; an empty text goes on to the part below.
        if (!call.signedOut) {
            EXPECT_EQ(outcome.failure, zf::core::ServiceFailureResponse::NO_REQUEST) << "reported before returning";
            // Gives a request sent by mistake the time to arrive before the check that nothing
            // did.
            settle();
            EXPECT_TRUE(service.received().empty());
            continue;
        }
        ASSERT_TRUE(runFramesUntil([&outcome] { return outcome.done(); }));
        const auto received = service.received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].plainText, *call.signedOut);
        if (call.signedOut->empty()) {
            // The body is checked apart from the plain text: no parameters must mean no bytes at
            // all.
            EXPECT_EQ(received[0].body, "") << "a request without parameters posts an empty body";
        }
    }
}

TEST_F(CraftServiceTest, FailuresReachTheFailureCallbackWithTheirCodes)
{
    TestWebService stranger(TestWebService::otherCertificate());
    // The second service gets the same routes from the store, so its certificate is the only
    // difference that can make a call fail.
    store.install(stranger);
    const struct {
        const char* name;
        std::function<void()> arrange;
        // An HTTP error passes its status through, as 500 does. A body that arrives but cannot be
        // read gives -1, and no usable connection or no answer in time gives 0.
        int code;
    } faults[] = {
        {"HTTP 500", [this] { setServiceUp(false, TestWebService::Fault::STATUS_CODE); }, 500},
        {"a body that does not decipher", [this] { setServiceUp(false, TestWebService::Fault::UNDECIPHERABLE); }, -1},
        {"a body that is no JSON object", [this] { setServiceUp(false, TestWebService::Fault::NOT_AN_OBJECT); }, -1},
        {"closed unanswered", [this] { setServiceUp(false, TestWebService::Fault::CLOSE); }, 0},
        {"the wrong certificate", [&stranger] { PlinkoraRequest::API_DOMAIN = stranger.domain(); }, 0},
        // Last: once released, the held requests keep the service's workers busy for a while.
        {"held past the time-out", [this] { setServiceUp(false, TestWebService::Fault::HOLD); }, 0},
    };
    for (const auto& fault : faults) {
        // Arranged once for each fault and then kept for the whole table: 6 faults times 15 calls
        // make 90 runs.
        fault.arrange();
        for (const Call& call : calls()) {
            SCOPED_TRACE(std::string(fault.name) + ": " + call.name);
            const Outcome outcome = run(call);
            EXPECT_EQ(outcome.failure, fault.code);
            EXPECT_FALSE(outcome.success.has_value());
        }
        // Both resets are needed after each row, because one fault changes the address and the
        // others change the service. API_DOMAIN is static and would carry over to the next fault.
        setServiceUp(true);
        PlinkoraRequest::API_DOMAIN = service.domain();
    }
}

TEST_F(CraftServiceTest, EmptyCallbacksAreSkipped)
{
    // Covers the success path with no callback to run; the next send covers the failure path.
    CraftService::findStages(ServiceCraftStageStagesRequest::create(0, 0, 0, 120), nullptr, nullptr);
    setServiceUp(false);
    CraftService::findStages(ServiceCraftStageStagesRequest::create(0, 0, 0, 120), nullptr, nullptr);
    // A null request with no failure callback has nobody to tell and must simply return.
    CraftService::findStages(nullptr, nullptr, nullptr);
    EXPECT_TRUE(settle());
    // Two requests arrive, one with the service up and one with it down. The null request adds
    // none.
    EXPECT_EQ(service.received("v1/craft/stage/stages").size(), 2u);
}

} // namespace
