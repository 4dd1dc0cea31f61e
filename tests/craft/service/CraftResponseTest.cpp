/*
 * Checks how the craft service's answers are read. body() enciphers a JSON text the way an answer
 * arrives, and each response's create() deciphers and parses it, returning null unless the result
 * is a JSON object. Within an object the reading is lenient: a missing or mistyped member leaves
 * its default, and list entries that are no objects are skipped with a log line. The tests go from
 * single stage members through the lists, areas and groups to broken bodies and the limit on
 * records.
 */
#include "app/common/CipherKeys.h"
#include "craft/service/StageObjectReader.h"
#include "craft/service/api/ServiceCraftDifficultyAreasResponse.h"
#include "craft/service/api/ServiceCraftStageDeleteResponse.h"
#include "craft/service/api/ServiceCraftStageDetailResponse.h"
#include "craft/service/api/ServiceCraftStageFavoriteResponse.h"
#include "craft/service/api/ServiceCraftStageLikeResponse.h"
#include "craft/service/api/ServiceCraftStagePickupsResponse.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "craft/service/api/ServiceCraftStageStagesResponse.h"
#include "craft/service/api/ServiceCraftTrendAreasResponse.h"
#include "craft/service/api/ServiceCraftUserPopularLikeResponse.h"
#include "platform/bridge/AndroidLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Uses the service cipher, because create() expects enciphered bytes; plain JSON would be refused
// like any other undecipherable body.
std::vector<char> body(const std::string& json)
{
    const std::string cipherText = cipher::create(cipher::Type::SERVICE)->encrypt(json);
    return std::vector<char>(cipherText.begin(), cipherText.end());
}

// Reads one stage by wrapping it in a detail answer. An ASSERT cannot be used in a function that
// returns a value, so a null response is recorded as a failure and a default record is returned,
// which keeps the caller from dereferencing null.
stage::remote::Information detailOf(const std::string& stageJson)
{
    auto* response = ServiceCraftStageDetailResponse::create(body(R"({"stage":)" + stageJson + "}"));
    EXPECT_NE(response, nullptr) << stageJson;
    return response != nullptr ? response->getRemoteInformation() : stage::remote::Information();
}

// No value is converted from another JSON type. The number 7 is no stage id, the string "3" no
// count and the number 1 no true.
TEST(CraftResponseTest, StageMembersCountOnlyWithTheirJsonType)
{
    const struct {
        const char* stage;
        std::string stageId;
        int likeCount;
        bool like;
        bool favorite;
        std::string structure;
    } cases[] = {
        {R"({"stage_id":"7","like_count":-5,"like":true,"favorite":true,"structure":"{}"})", "7", -5, true, true, "{}"},
        {R"({"stage_id":7,"like_count":3.0,"like":1,"favorite":"true","structure":[1]})", "", 0, false, false, ""},
        {R"({"like_count":"3"})", "", 0, false, false, ""},
        {R"({"like_count":2147483648})", "", 0, false, false, ""},
        {R"({"stage_id":"first","stage_id":"second"})", "first", 0, false, false, ""},
        {R"("not an object")", "", 0, false, false, ""},
        {R"({"structure":"a\u0000b"})", "", 0, false, false, "a"},
    };
    for (const auto& row : cases) {
        const stage::remote::Information record = detailOf(row.stage);
        EXPECT_EQ(record.stageId, row.stageId) << row.stage;
        EXPECT_EQ(record.likeCount, row.likeCount) << row.stage;
        EXPECT_EQ(record.like, row.like) << row.stage;
        EXPECT_EQ(record.favorite, row.favorite) << row.stage;
        EXPECT_EQ(record.structure, row.structure) << row.stage;
    }
    // The builder: read from its object, every default without one.
    const auto built = detailOf(R"({"user":{"user_id":"u","name":"N","country_code":"JP","stage_count":2,
        "total_like_count":3,"total_favorite_count":4}})");
    EXPECT_EQ(built.user.userId + built.user.name + built.user.countryCode, "uNJP");
    // Each count gets its own decimal digit: 2 + 3 * 10 + 4 * 100 = 432. Two counts that were
    // swapped would change the sum.
    EXPECT_EQ(built.user.stageCount + built.user.totalLikeCount * 10 + built.user.totalFavoriteCount * 100, 432);
    // A user that is null must read like one that is absent, without harming the status beside it.
    for (const char* stage : {R"({"status":1})", R"({"status":1,"user":null})"}) {
        const auto record = detailOf(stage);
        EXPECT_EQ(record.status, 1);
        EXPECT_TRUE(record.user.userId.empty() && record.user.name.empty() && record.user.stageCount == 0);
    }
}

// The default depends on the answer, and so does the JSON type that is accepted for a
// similar-looking member.
TEST(CraftResponseTest, EveryAnswerKeepsItsDefaultsForMissingOrMistypedKeys)
{
    EXPECT_TRUE(ServiceCraftStageStagesResponse::create(body("{}"))->getRemoteInformations().empty());
    EXPECT_TRUE(detailOf("{}").stageId.empty());
    // -1 marks a favourite answer without a status, which keeps it apart from a real 0.
    EXPECT_EQ(ServiceCraftStageFavoriteResponse::create(body("{}"))->getStatus(), -1);
    EXPECT_EQ(ServiceCraftStageFavoriteResponse::create(body(R"({"status":2})"))->getStatus(), 2);
    // The like status arrives as a number and is kept as a bool: 2 gives true, but a JSON true is
    // not a number and leaves false. The delete result below is the opposite case, where only a
    // real JSON bool counts and 1 does not.
    EXPECT_FALSE(ServiceCraftStageLikeResponse::create(body("{}"))->getStatus());
    EXPECT_TRUE(ServiceCraftStageLikeResponse::create(body(R"({"status":2})"))->getStatus());
    EXPECT_FALSE(ServiceCraftStageLikeResponse::create(body(R"({"status":true})"))->getStatus());
    EXPECT_EQ(ServiceCraftStageSaveResponse::create(body(R"({"stage_id":42})"))->getStageId(), "");
    EXPECT_EQ(ServiceCraftStageSaveResponse::create(body(R"({"stage_id":"42"})"))->getStageId(), "42");
    EXPECT_FALSE(ServiceCraftStageDeleteResponse::create(body(R"({"result":1})"))->getResult());
    EXPECT_TRUE(ServiceCraftStageDeleteResponse::create(body(R"({"result":true})"))->getResult());
}

// An entry that is no object would give a stage made of nothing: a card of the default stage.
TEST(CraftResponseTest, ListEntriesThatAreNoObjectsAreSkippedAndLogged)
{
    platform::AndroidLog& log = platform::AndroidLog::getInstance();
    // The skips are expected here, so they are kept off stderr. The log is a shared instance, and
    // it is cleared because earlier lines would break the exact comparison below.
    log.setStderrEnabled(false);
    log.clear();

    const auto stages = ServiceCraftStageStagesResponse::create(body(R"({"stages":[{},5,{"stage_id":"x"},"y"]})"))
                            ->getRemoteInformations();
    ASSERT_EQ(stages.size(), 2u);
    // An empty object is still an object: it is kept as a stage without an id, which is why
    // nothing stands before the bar.
    EXPECT_EQ(stages[0].stageId + "|" + stages[1].stageId, "|x");
    auto* pickups = ServiceCraftStagePickupsResponse::create(
        body(R"({"pickup_stages":[7,{"localize_key":"A","stages":[null,{"stage_id":"1"}]}]})"));
    // The 7 is dropped from the groups and the null from group A's stages, so the filter works at
    // both levels.
    EXPECT_EQ(pickups->getPickupGroups(), (std::vector<std::string> {"A"}));
    EXPECT_EQ(pickups->getPickups().at("A").size(), 1u);
    const auto builders =
        ServiceCraftUserPopularLikeResponse::create(body(R"({"users":[[],{"stage":{"stage_id":"a"}}]})"))
            ->getRemoteInformations();
    ASSERT_EQ(builders.size(), 1u);
    EXPECT_EQ(builders[0].stageId, "a");

    std::vector<std::string> skips;
    for (const platform::AndroidLog::Line& line : log.getLines()) {
        skips.push_back(line.text);
    }
    // One line for each list that lost entries, with the number skipped and the total, in the
    // order the answers were read. The outer list of pickups is reported before the list inside
    // its group, whose name has a dot.
    EXPECT_EQ(skips,
              (std::vector<std::string> {
                  "\"stages\": 2 of 4 entries are not objects and were skipped",
                  "\"pickup_stages\": 1 of 2 entries are not objects and were skipped",
                  "\"pickup_stages.stages\": 1 of 2 entries are not objects and were skipped",
                  "\"users\": 1 of 2 entries are not objects and were skipped",
              }));
    // The setting outlives this test, so it is switched back for the others.
    log.setStderrEnabled(true);
}

// The maps always hold their full set of keys, five for the difficulties and four for the trends,
// with a default record where the answer has none. Callers can use at() for a known key without a
// missing one throwing.
TEST(CraftResponseTest, AreaAnswersHoldARecordUnderEveryKey)
{
    const auto levels = ServiceCraftDifficultyAreasResponse::create(body(R"({"hard_stage":{"stage_id":"h"}})"))
                            ->getRemoteInformations();
    EXPECT_EQ(levels.size(), 5u);
    EXPECT_EQ(levels.at("hard_stage").stageId, "h");
    EXPECT_TRUE(levels.at("easy_stages").stageId.empty());
    const auto hot = ServiceCraftTrendAreasResponse::create(body(R"({"one_day_trend_stages":{"stage_id":"d"}})"))
                         ->getStagesInformation();
    EXPECT_EQ(hot.size(), 4u);
    // The answer's key has one letter more than the map's, and names are matched exactly, so the
    // record stays at its defaults.
    EXPECT_TRUE(hot.at("one_day_trend_stage").stageId.empty());
}

// Covers two answers whose nesting differs from the plain stage list.
TEST(CraftResponseTest, PickupGroupsAndPopularBuildersReadTheirOwnShapes)
{
    auto* pickups = ServiceCraftStagePickupsResponse::create(
        body(R"({"pickup_stages":[{"localize_key":"A","stages":[{"stage_id":"1"}]},
                 {"stages":[{"stage_id":"nameless"}]},
                 {"localize_key":"A","stages":[{"stage_id":"2"},{"stage_id":"3"}]}]})"));
    // The list of names keeps every group in the order of the answer, repeats included, while the
    // map has one entry for each name. Walking the names therefore meets the second A's stages
    // twice and the first A's stage never.
    EXPECT_EQ(pickups->getPickupGroups(), (std::vector<std::string> {"A", "", "A"}));
    EXPECT_EQ(pickups->getPickups().at("A").size(), 2u) << "the later group of a name wins";
    EXPECT_EQ(pickups->getPickups().at("").at(0).stageId, "nameless");

    const auto builders = ServiceCraftUserPopularLikeResponse::create(
                              body(R"({"users":[{"user":{"user_id":"beside"},"stage":{"stage_id":"a"}},
                                                {"stage":{"stage_id":"b","user":{"user_id":"inside"}}}]})"))
                              ->getRemoteInformations();
    ASSERT_EQ(builders.size(), 2u);
    EXPECT_EQ(builders[0].user.userId, "beside");
    EXPECT_EQ(builders[1].stageId, "b");
    // A user placed inside the stage is ignored in this answer, although the detail answer reads
    // it from there.
    EXPECT_TRUE(builders[1].user.userId.empty()) << "the builder is read beside the stage only";
}

// Covers both ways to fail: bytes that do not decipher, and bodies that decipher but hold an
// array, a string or broken JSON. Callers have to test for null before using a response.
TEST(CraftResponseTest, ABodyThatIsNoJsonObjectYieldsNoResponse)
{
    const std::vector<char> undecipherable = {'n', 'o', 't', ' ', 'c', 'i', 'p', 'h', 'e', 'r'};
    for (const std::vector<char>& answer : {undecipherable, body("[1,2]"), body("\"text\""), body("{broken")}) {
        EXPECT_EQ(ServiceCraftStageStagesResponse::create(answer), nullptr);
        EXPECT_EQ(ServiceCraftStageFavoriteResponse::create(answer), nullptr);
        EXPECT_EQ(ServiceCraftTrendAreasResponse::create(answer), nullptr);
    }
}

// One record more than the limit shows where the cut falls. The limit applies to a group's own
// stages as well as to a plain list.
TEST(CraftResponseTest, AListOrGroupKeepsAtMostAThousandRecords)
{
    std::string stages;
    for (int i = 0; i < 1001; ++i) {
        // The ids run from 0 to 1000, with a comma before each record but the first.
        stages += std::string(i == 0 ? "" : ",") + R"({"stage_id":")" + std::to_string(i) + R"("})";
    }
    const auto list = ServiceCraftStageStagesResponse::create(body(R"({"stages":[)" + stages + "]}"));
    EXPECT_EQ(list->getRemoteInformations().size(), StageObjectReader::MAX_RECORDS);
    // The first thousand are kept, 0 to 999, and the surplus is dropped from the end.
    EXPECT_EQ(list->getRemoteInformations().back().stageId, "999");
    const auto group = ServiceCraftStagePickupsResponse::create(
        body(R"({"pickup_stages":[{"localize_key":"A","stages":[)" + stages + "]}]}"));
    EXPECT_EQ(group->getPickups().at("A").size(), StageObjectReader::MAX_RECORDS);
}

} // namespace
