/*
 * Checks what the craft stage requests post and how they are restored from their cached JSON. A
 * request writes its own parameters with getJson(), and requestFromJson() builds an equal one from
 * that text and the request type, through the rebuilders registered in SetUp. The player id is not
 * part of the cached text, so a rebuilt request belongs to whoever is signed in at that moment;
 * the tests switch players to show it. Posted parameters are compared as plain text.
 */
#include "craft/service/CraftRequestRebuilder.h"
#include "craft/service/api/ServiceCraftStageFavoriteRequest.h"
#include "craft/service/api/ServiceCraftStageLikeRequest.h"
#include "craft/service/api/ServiceCraftStagePickupsRequest.h"
#include "craft/service/api/ServiceCraftStageSaveRequest.h"
#include "craft/service/api/ServiceCraftStageStagesRequest.h"
#include "craft/service/api/ServiceCraftStageUserStagesRequest.h"
#include "player/web/RequestFromJson.h"
#include "tests/support/StageServiceFixture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

namespace {

// Parse errors are not reported here: text that does not parse leaves a null document, and the
// rebuilder has to cope with it.
rapidjson::Document parsed(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    return document;
}

// What a request would post, before enciphering.
std::string parameterText(const PlinkoraRequest* request)
{
    // Naming the base class in the call bypasses the virtual override, which would return the
    // enciphered form.
    return request->zf::core::ServiceRequest::getRequestData();
}

class CraftRequestTest : public test_support::StageServiceFixture {
protected:
    void SetUp() override
    {
        test_support::StageServiceFixture::SetUp();
        // rebuild() depends on this registration, since requestFromJson() itself is given only a
        // type and a document.
        CraftRequestRebuilder::registerAll();
    }

    // Returns null when no request can be made for the type, or when it needs a player id and
    // nobody is signed in.
    PlinkoraRequest* rebuild(service::request::Type kind, const std::string& json)
    {
        return service::request::requestFromJson(kind, parsed(json));
    }
};

// The requests are all created for player P and each is rebuilt while Q is signed in. Type, cached
// text and address must survive the round trip; only the player changes.
TEST_F(CraftRequestTest, EachKindIsRebuiltFromItsCacheJsonWithTheCurrentPlayer)
{
    // Each row pairs a request with its cached and its posted text. The cached members keep the
    // request's own order, while the posted parameters are sorted by name: term_type comes first
    // in the one and after sort in the other. A save without a stage id leaves that member out of
    // both.
    const struct {
        PlinkoraRequest* request;
        const char* json;
        const char* text;
    } cases[] = {
        {ServiceCraftStageStagesRequest::create(0, 0, 120, 120), R"({"term_type":0,"sort":0,"offset":120,"limit":120})",
         "limit=120&offset=120&sort=0&term_type=0&unique_user_id=P"},
        {ServiceCraftStageUserStagesRequest::create("U", 0, 0, 0, 120),
         R"({"user_id":"U","term_type":0,"sort":0,"offset":0,"limit":120})",
         "limit=120&offset=0&sort=0&term_type=0&unique_user_id=P&user_id=U"},
        {ServiceCraftStageSaveRequest::create("{}", 1, "s9"), R"({"structure":"{}","status":1,"stage_id":"s9"})",
         "stage_id=s9&status=1&structure={}&unique_user_id=P"},
        {ServiceCraftStageSaveRequest::create("{}", 0, ""), R"({"structure":"{}","status":0})",
         "status=0&structure={}&unique_user_id=P"},
        {ServiceCraftStageLikeRequest::create("42", ServiceCraftStageLikeRequest::REMOVE), R"({"stage_id":"42"})",
         "stage_id=42&unique_user_id=P"},
        {ServiceCraftStageFavoriteRequest::create("42", ServiceCraftStageFavoriteRequest::ADD), R"({"stage_id":"42"})",
         "stage_id=42&unique_user_id=P"},
        {ServiceCraftStagePickupsRequest::create(), "", "unique_user_id=P"},
    };
    for (const auto& row : cases) {
        ASSERT_NE(row.request, nullptr) << row.json;
        EXPECT_EQ(row.request->getJson(), row.json);
        EXPECT_EQ(parameterText(row.request), row.text);
        // Comes after the posted text was compared, as that text still names P.
        signIn("Q");
        PlinkoraRequest* rebuilt = rebuild(row.request->getRequestType(), row.json);
        ASSERT_NE(rebuilt, nullptr) << row.json;
        EXPECT_EQ(rebuilt->getRequestType(), row.request->getRequestType());
        EXPECT_EQ(rebuilt->getJson(), row.json);
        EXPECT_EQ(rebuilt->getUrl(), row.request->getUrl());
        EXPECT_EQ(rebuilt->getPlayerId(), "Q") << "the player signed in at the rebuild";
        // Brings P back before the next row's text is compared.
        signIn(PLAYER_ID);
    }
    // Adding and deleting cache the same JSON, just the stage id, so the type alone has to select
    // the address.
    EXPECT_EQ(rebuild(service::request::CRAFT_STAGE_LIKE_DELETE, R"({"stage_id":"42"})")->getUrl(),
              service.domain() + "v1/craft/stage/like/delete");
    EXPECT_EQ(rebuild(service::request::CRAFT_STAGE_FAVORITE_ADD, "{}")->getUrl(),
              service.domain() + "v1/craft/stage/favorite/add");
}

// A member of the wrong type counts as missing and does not spoil the rest: the offset "12" is a
// string and becomes 0, while the limit of 5 is kept.
TEST_F(CraftRequestTest, RebuildsReadMistypedMembersAsDefaultsAndKnowNoKinds13Or23)
{
    PlinkoraRequest* list = rebuild(service::request::CRAFT_STAGE_STAGES, R"({"offset":"12","limit":5})");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(parameterText(list), "limit=5&offset=0&sort=0&term_type=0&unique_user_id=P");
    // An array instead of an object has no members to read, so the save is rebuilt with status 0
    // and an empty structure.
    EXPECT_EQ(parameterText(rebuild(service::request::CRAFT_STAGE_SAVE, "[]")), "status=0&structure=&unique_user_id=P");
    EXPECT_EQ(rebuild(static_cast<service::request::Type>(13), "{}"), nullptr);
    EXPECT_EQ(rebuild(service::request::UNKNOWN_ACTION, "{}"), nullptr);

    // Signed out, a request that needs the id cannot be rebuilt; one that sends it when known goes without.
    signOut();
    EXPECT_EQ(rebuild(service::request::CRAFT_STAGE_SELF_STAGES, "{}"), nullptr);
    EXPECT_EQ(rebuild(service::request::CRAFT_STAGE_DELETE, R"({"stage_id":"1"})"), nullptr);
    EXPECT_EQ(parameterText(rebuild(service::request::CRAFT_STAGE_DETAIL, R"({"stage_id":"1"})")), "stage_id=1");
    EXPECT_EQ(parameterText(rebuild(service::request::CRAFT_TREND_AREAS, "")), "");
}

// The action decides the request type, and so the address. A review without an action is refused
// at creation instead of being sent somewhere arbitrary.
TEST_F(CraftRequestTest, LikeAndFavouriteNameTheirActionAndRefuseTheUnsetOne)
{
    using Review = StageReviewRequest;
    EXPECT_EQ(ServiceCraftStageLikeRequest::create("1", Review::UNSET), nullptr);
    EXPECT_EQ(ServiceCraftStageFavoriteRequest::create("1", Review::UNSET), nullptr);
    EXPECT_EQ(ServiceCraftStageLikeRequest::create("1", Review::ADD)->getRequestType(),
              service::request::CRAFT_STAGE_LIKE_ADD);
    EXPECT_EQ(ServiceCraftStageFavoriteRequest::create("1", Review::REMOVE)->getRequestType(),
              service::request::CRAFT_STAGE_FAVORITE_DELETE);
    EXPECT_EQ(Review::pathFromType(Review::UNSET), "");
    // The cast makes a value beyond the parameters in use, for which the lookup must give an empty
    // key.
    EXPECT_EQ(ServiceCraftStageSaveRequest::create("{}", 0, "")
                  ->keyFromParams(static_cast<ServiceCraftStageSaveRequest::Params>(9)),
              "");
    // Values travel escaped, so a stage id cannot add a parameter of its own.
    auto* like = ServiceCraftStageLikeRequest::create("1&unique_user_id=Q", Review::ADD);
    // Inside the value "&" turns into %26 and "=" into %3D. The only bare ones left are those that
    // join the real parameters, so the player id appears once, as P.
    EXPECT_EQ(parameterText(like), "stage_id=1%26unique_user_id%3DQ&unique_user_id=P");
}

} // namespace
