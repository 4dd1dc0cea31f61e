/*
 * Tests the stage catalogue, StageCraftManager, which keeps a stage list for each folder and fills
 * it from the service. The helpers start a request with a callback, wait until things settle and
 * give back the result, so each test reads as a sequence of fetches and checks. The first half
 * covers requests: what is sent, when a list is cleared or kept, and what a save returns. The
 * second half fills the lists by hand and covers paging, areas, pickup groups and updates of a
 * single record.
 */
#include "craft/service/StageCraftManager.h"

#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "game/scene/StageData.h"
#include "tests/select/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using select_test::records;
using test_support::TestWebService;

// Keeps the order of the list, since the tests compare position as well as content.
std::vector<std::string> idsOf(const StageCraftManager::StageList& list)
{
    std::vector<std::string> ids;
    for (const auto& record : list) {
        ids.push_back(record.stageId);
    }
    return ids;
}

// Makes a record with only the fields the updates look at. Two records may share an id and differ
// in like count, which the last test uses.
stage::remote::Information record(const std::string& id, int likeCount = 0, bool like = false)
{
    stage::remote::Information information;
    information.stageId = id;
    information.structure = "{}";
    information.likeCount = likeCount;
    information.like = like;
    return information;
}

class StageCraftManagerTest : public select_test::CatalogueFixture {
protected:
    // Starts a request and waits for its answer; nullopt when none came.
    std::optional<craft::ValidationResult> wait(const std::function<void(StageCraftManager::Callback)>& start)
    {
        // Starts empty, so a request that never calls back can be told from one that failed.
        std::optional<craft::ValidationResult> answer;
        start([&answer](craft::ValidationResult result) { answer = result; });
        settle();
        return answer;
    }

    std::optional<craft::ValidationResult> fetch(Folder::Type folder)
    {
        return wait([this, folder](StageCraftManager::Callback done) { catalogue->getRemoteStages(folder, done); });
    }

    // Saves a stage through the catalogue; the answer's result and the stage id it gives ("null"
    // without an answer).
    void save(const std::string& stageId, stage::remote::Status status, std::optional<craft::ValidationResult>& result,
              std::string& savedId)
    {
        // Both outputs are written only inside the callback. They keep their earlier values if it
        // does not run.
        catalogue->saveRemoteData(
            R"({"objects":[]})", status, stageId,
            [&result, &savedId](craft::ValidationResult outcome, ServiceCraftStageSaveResponse* response) {
                result = outcome;
                // A failed save has no response and gives "null", while a save answered without an
                // id gives "".
                savedId = response != nullptr ? response->getStageId() : "null";
            });
        settle();
    }

    std::optional<craft::ValidationResult> fetchArea(Folder::Type folder, int area)
    {
        // The fetch takes only the folder and reads the area from the catalogue, so the area has
        // to be set first.
        catalogue->setCurrentAreaIdx(folder, area);
        return wait(
            [this, folder](StageCraftManager::Callback done) { catalogue->getRemoteStagesAtArea(folder, done); });
    }

    // The parameter text of the last request to the path.
    std::string lastSent(const std::string& path) const
    {
        const auto received = service.received(path);
        // Nothing sent gives an empty string, as back() may not be called on an empty list.
        return received.empty() ? std::string() : received.back().plainText;
    }
};

TEST_F(StageCraftManagerTest, EachFolderSendsItsRequestAndFillsFromTheAnswerInOrder)
{
    // All four sets are in the store before the first fetch, so each folder must pick its own
    // stages out of a mixed store.
    serveStages(Folder::NEW, records(3, "n"));
    serveStages(Folder::MYSTAGE, records(2, "m"));
    serveStages(Folder::FAVORITE, records(2, "f"));
    select_test::serveStages(store, PLAYER_ID, Folder::ONE_BUILDER, records(2, "b"), "U");
    const struct {
        Folder::Type folder;
        const char* path;
        const char* sent;
        // The new arrivals hold the other players' stages and leave out m0 and m1, which belong to
        // the player. The builder folder shows only n0 and b0 from those seven.
        std::vector<std::string> ids;
    } cases[] = {
        {Folder::NEW,
         "v1/craft/stage/stages",
         "limit=120&offset=0&sort=0&term_type=0&unique_user_id=P",
         {"n0", "n1", "n2", "f0", "f1", "b0", "b1"}},
        {Folder::MYSTAGE,
         "v1/craft/stage/self/stages",
         "limit=24&offset=0&sort=3&term_type=0&unique_user_id=P",
         {"m0", "m1"}},
        {Folder::FAVORITE,
         "v1/craft/stage/self/favorites",
         "limit=120&offset=0&sort=0&term_type=0&unique_user_id=P",
         {"f0", "f1"}},
        {Folder::BUILDER, "v1/craft/user/popular/like", "unique_user_id=P", {"n0", "b0"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.folder);
        EXPECT_EQ(fetch(row.folder), craft::SUCCESS);
        EXPECT_EQ(lastSent(row.path), row.sent);
        EXPECT_EQ(idsOf(catalogue->getStages(row.folder)), row.ids);
    }
    // One builder's stages need a user id, so they have a call of their own. The last argument is
    // the offset.
    EXPECT_EQ(wait([this](StageCraftManager::Callback done) { catalogue->getRemoteUserStages("U", done, 0); }),
              craft::SUCCESS);
    EXPECT_EQ(lastSent("v1/craft/stage/user/stages"),
              "limit=120&offset=0&sort=0&term_type=0&unique_user_id=P&user_id=U");
    EXPECT_EQ(idsOf(catalogue->getStages(Folder::ONE_BUILDER)), (std::vector<std::string> {"b0", "b1"}));

    // Folders without a request send nothing and never call back.
    for (const Folder::Type silent : {Folder::BASIC, Folder::ONE_BUILDER, Folder::NONE}) {
        service.clearReceived();
        // These folders return without running the callback, so code that waits for an answer must
        // not ask for them.
        EXPECT_EQ(fetch(silent), std::nullopt) << silent;
        EXPECT_EQ(
            wait([this, silent](StageCraftManager::Callback done) { catalogue->getRemoteStagesAtArea(silent, done); }),
            std::nullopt);
        EXPECT_TRUE(service.received().empty());
    }
}

TEST_F(StageCraftManagerTest, HotAndLevelAnswersAlwaysGiveEveryAreaAndAreaFetchesTheirOwnStages)
{
    // Nothing stored: the area answers are {} and still make four and five areas.
    EXPECT_EQ(fetch(Folder::HOT), craft::SUCCESS);
    EXPECT_EQ(fetch(Folder::LEVEL), craft::SUCCESS);
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::HOT), 4);
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::LEVEL), 5);
    // Stages of an area are kept apart from the folder's flat list, which stays empty although
    // four areas exist.
    EXPECT_TRUE(catalogue->getStages(Folder::HOT).empty());
    EXPECT_EQ(catalogue->getStagesFromAreaIndex(Folder::HOT, 3).size(), 1u) << "the default record stands in";

    // Stores e0, e1 and e2 at difficulty 5, so the hot lists and the level list below all find the
    // same three.
    select_test::serveLevelArea(store, 5, records(3, "e"));
    const struct {
        Folder::Type folder;
        // For the level folder the area number is sent as difficulty_type. For the hot folder it
        // is translated: area 1 sends term_type 4 and area 4 sends 1. Area 9 has no translation
        // and sends 0.
        int area;
        const char* path;
        const char* sent;
    } cases[] = {
        {Folder::HOT, 1, "v1/craft/stage/stages", "limit=120&offset=0&sort=1&term_type=4&unique_user_id=P"},
        {Folder::HOT, 4, "v1/craft/stage/stages", "limit=120&offset=0&sort=1&term_type=1&unique_user_id=P"},
        {Folder::HOT, 9, "v1/craft/stage/stages", "limit=120&offset=0&sort=1&term_type=0&unique_user_id=P"},
        {Folder::LEVEL, 5, "v1/craft/stage/difficulty/stages",
         "difficulty_type=5&limit=120&offset=0&sort=4&term_type=0&unique_user_id=P"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(fetchArea(row.folder, row.area), craft::SUCCESS);
        EXPECT_EQ(lastSent(row.path), row.sent);
        EXPECT_EQ(idsOf(catalogue->getStagesFromAreaIndex(row.folder, row.area)),
                  (std::vector<std::string> {"e0", "e1", "e2"}))
            << row.area;
    }
    // The four areas of the answer plus area 9 make five; areas 1 and 4 were only refilled.
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::HOT), 5) << "a fetched area outside the table is kept too";

    // A stage cached in two hot areas takes a change in both.
    StageData* shown = StageData::create(record("e1"), 0);
    // The card says position 0, where e0 stands, so e1 has to be found by its id in each area.
    catalogue->updateCurrentStageInformation(Folder::HOT, shown, {{craft::review::FAVORITE, true}});
    EXPECT_TRUE(catalogue->getStagesFromAreaIndex(Folder::HOT, 1)[1].favorite);
    EXPECT_TRUE(catalogue->getStagesFromAreaIndex(Folder::HOT, 4)[1].favorite);
    // The change names the hot folder, so the same stage cached under the level folder stays as it
    // was.
    EXPECT_FALSE(catalogue->getStagesFromAreaIndex(Folder::LEVEL, 5)[1].favorite);
}

TEST_F(StageCraftManagerTest, ClearingFollowsTheOffsetCopiedAtSendTime)
{
    serveStages(Folder::NEW, records(2, "n"));
    serveStages(Folder::MYSTAGE, records(2, "m"));
    serveStages(Folder::FAVORITE, records(1, "f"));
    // The first fetches go out at offset 0 and fill the three lists that the steps below append
    // to, replace or keep.
    for (const Folder::Type folder : {Folder::NEW, Folder::MYSTAGE, Folder::FAVORITE}) {
        EXPECT_EQ(fetch(folder), craft::SUCCESS);
    }
    // From a later offset the own stages append; the favourites are replaced all the same.
    catalogue->setNextRemoteSearchOffset(Folder::MYSTAGE);
    // One step moves the offset by 120 for any of these folders, even for the own stages, whose
    // limit is 24.
    catalogue->setNextRemoteSearchOffset(Folder::FAVORITE);
    std::optional<craft::ValidationResult> own;
    catalogue->getRemoteStages(Folder::MYSTAGE, [&own](craft::ValidationResult result) { own = result; });
    // The offset goes back to 0 while the request is under way. The answer must still be treated
    // as one for 120; judged by the current offset it would clear the two stages already held.
    catalogue->resetRemoteSerarchOffset(Folder::MYSTAGE);
    settle();
    EXPECT_EQ(own, craft::SUCCESS);
    EXPECT_EQ(lastSent("v1/craft/stage/self/stages"), "limit=24&offset=120&sort=3&term_type=0&unique_user_id=P");
    EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 2) << "the service has nothing past 120: nothing appended";
    EXPECT_EQ(fetch(Folder::FAVORITE), craft::SUCCESS);
    // The request went out at offset 120 and found nothing. Unlike the own stages, the favourites
    // are cleared by every answer, so the one stage held before is gone.
    EXPECT_EQ(catalogue->getStageNum(Folder::FAVORITE), 0) << "replaced by an empty page";

    // A failure keeps every list.
    setServiceUp(false);
    EXPECT_EQ(fetch(Folder::NEW), craft::FAILURE);
    // The list is cleared only when an answer arrives, and a failure brings none.
    EXPECT_EQ(idsOf(catalogue->getStages(Folder::NEW)), (std::vector<std::string> {"n0", "n1", "f0"}));
    // One builder's folder is emptied before sending, so a failure leaves it empty.
    catalogue->addStage(record("old"), Folder::ONE_BUILDER);
    EXPECT_EQ(wait([this](StageCraftManager::Callback done) { catalogue->getRemoteUserStages("U", done, 0); }),
              craft::FAILURE);
    EXPECT_EQ(catalogue->getStageNum(Folder::ONE_BUILDER), 0);
    catalogue->addStage(record("old"), Folder::ONE_BUILDER);
    // At offset 120 the call asks for a further page, so the folder is not emptied first and "old"
    // survives the failure.
    EXPECT_EQ(wait([this](StageCraftManager::Callback done) { catalogue->getRemoteUserStages("U", done, 120); }),
              craft::FAILURE);
    EXPECT_EQ(catalogue->getStageNum(Folder::ONE_BUILDER), 1);
    EXPECT_EQ(lastSent("v1/craft/stage/user/stages"),
              "limit=120&offset=120&sort=0&term_type=0&unique_user_id=P&user_id=U")
        << "the offset given is sent";
    EXPECT_TRUE(StageCraftManager::isRequestSuccess(craft::SUCCESS));
    EXPECT_FALSE(StageCraftManager::isRequestSuccess(craft::FAILURE));
}

TEST_F(StageCraftManagerTest, ASaveAnswersWithTheServicesIdAndChangesNoList)
{
    // One own stage is loaded first, so a save that touched the list would show as a count other
    // than 1.
    loadStages(Folder::MYSTAGE, 1);
    std::optional<craft::ValidationResult> result;
    std::string savedId;
    save("", stage::remote::PUBLISHED, result, savedId);
    EXPECT_EQ(result, craft::SUCCESS);
    EXPECT_EQ(savedId, "stage-1");
    // A new stage sends no stage_id at all, and published is sent as status 1.
    EXPECT_EQ(lastSent("v1/craft/stage/save"), R"(status=1&structure={"objects":[]}&unique_user_id=P)");
    EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 1);

    // The loaded stage and the one just saved already make two, so the next new stage meets the
    // limit.
    store.setStageCreationLimit(2);
    save("", stage::remote::PUBLISHED, result, savedId);
    EXPECT_EQ(savedId, "") << "at the creation limit the service gives no id";

    // Another player's stage cannot be saved over.
    StageCraftManager::StageList others = records(1, "theirs");
    // Puts theirs0 in the store under another player, so the id exists and only its owner can be
    // the reason for the failure.
    select_test::serveStages(store, PLAYER_ID, Folder::NEW, others);
    save("theirs0", stage::remote::PUBLISHED, result, savedId);
    EXPECT_EQ(result, craft::FAILURE);
    EXPECT_EQ(savedId, "null");
}

TEST_F(StageCraftManagerTest, AStagePublishedLastLeadsTheNewArrivals)
{
    serveStages(Folder::NEW, records(2, "n"));
    std::optional<craft::ValidationResult> result;
    std::string published;
    save("", stage::remote::PUBLISHED, result, published);
    std::string draft;
    // The draft must not appear in the fetch that follows, although it was saved later than the
    // published stage.
    save("", stage::remote::PRIVATE, result, draft);
    ASSERT_EQ(fetch(Folder::NEW), craft::SUCCESS);
    EXPECT_EQ(idsOf(catalogue->getStages(Folder::NEW)), (std::vector<std::string> {published, "n0", "n1"}));

    std::string again;
    // Publishing the draft moves it to the front. Saving the already published stage afterwards
    // must not move it there, so the order of these two saves is what the test depends on.
    save(draft, stage::remote::PUBLISHED, result, again);
    save(published, stage::remote::PUBLISHED, result, again);
    ASSERT_EQ(fetch(Folder::NEW), craft::SUCCESS);
    EXPECT_EQ(idsOf(catalogue->getStages(Folder::NEW)), (std::vector<std::string> {draft, published, "n0", "n1"}))
        << "a published stage saved again stays where it was";
}

TEST_F(StageCraftManagerTest, PagesCellsAndOffsets)
{
    // Thirteen stages at six a page give pages of 6, 6 and 1. Pages count from 1, and a page
    // outside that range, 0 or 4 here, is empty.
    catalogue->setStagePerPage(6);
    for (const auto& stage : records(13)) {
        catalogue->addStage(stage, Folder::NEW);
    }
    EXPECT_EQ(idsOf(catalogue->getStages(1, Folder::NEW)).size(), 6u);
    EXPECT_EQ(idsOf(catalogue->getStages(3, Folder::NEW)), std::vector<std::string> {"s12"});
    EXPECT_TRUE(catalogue->getStages(4, Folder::NEW).empty());
    EXPECT_TRUE(catalogue->getStages(0, Folder::NEW).empty());
    // A cell takes two pages, so twelve stages, and a part counts as a whole: 12 stages fill one
    // cell and 13 need two.
    for (const auto& [count, cells] : std::vector<std::pair<int, int>> {{0, 0}, {12, 1}, {13, 2}, {120, 10}}) {
        // Each round starts from an empty folder. The last one leaves 120 favourites, which the
        // offset checks below use.
        catalogue->clear(Folder::FAVORITE);
        for (const auto& stage : records(count)) {
            catalogue->addStage(stage, Folder::FAVORITE);
        }
        EXPECT_EQ(catalogue->getAreaCellNum(Folder::FAVORITE), cells) << count;
    }

    // Lookups of folders never set give their defaults and add nothing.
    EXPECT_EQ(catalogue->getCurrentAreaIdx(Folder::ONE_BUILDER), 1);
    EXPECT_EQ(catalogue->getRemoteSearchOffset(Folder::ONE_BUILDER), 0);
    // Asked again two lines below, because a count that quietly created an empty list for the
    // folder would change the answer.
    EXPECT_FALSE(catalogue->isAdditionalReading(Folder::PICKUP));
    EXPECT_EQ(catalogue->getStageNum(Folder::PICKUP), 0);
    EXPECT_FALSE(catalogue->isAdditionalReading(Folder::PICKUP)) << "queries made no list";

    catalogue->decrementOffset(Folder::FAVORITE);
    EXPECT_EQ(catalogue->getRemoteSearchOffset(Folder::FAVORITE), 0) << "never below 0";
    // At offset 0 the 120 stages held reach past the offset, so there may be more to read.
    EXPECT_TRUE(catalogue->isAdditionalReading(Folder::FAVORITE));
    catalogue->setNextRemoteSearchOffset(Folder::FAVORITE);
    catalogue->setNextRemoteSearchOffset(Folder::FAVORITE);
    EXPECT_FALSE(catalogue->isAdditionalReading(Folder::FAVORITE)) << "240 passes 120 stages";
    catalogue->resetRemoteSerarchOffset(Folder::FAVORITE);
    EXPECT_TRUE(catalogue->isAdditionalReading(Folder::FAVORITE));

    // Removing finds the first record with the id.
    catalogue->addStage(record("s0"), Folder::NEW);
    // The added copy stands at index 13 behind the original thirteen. Removing index 0 shifts it
    // to 12, which is the index the second removal returns.
    EXPECT_EQ(catalogue->removeStage(record("s0"), Folder::NEW), 0);
    EXPECT_EQ(catalogue->removeStage(record("s0"), Folder::NEW), 12) << "the second copy, moved up";
    EXPECT_EQ(catalogue->removeStage(record("gone"), Folder::NEW), -1);
    EXPECT_EQ(catalogue->getStageNum(Folder::NEW), 12);

    // Area edits: clearing keeps the areas, an area clear adds only where areas exist.
    catalogue->clearWithAreaId(Folder::LEVEL, 2);
    // The folder has no areas yet, so clearing area 2 does nothing. After area 1 exists, the same
    // call below adds area 2.
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::LEVEL), 0);
    catalogue->addStageWithAreaIndex(record("a"), Folder::LEVEL, 1);
    // The new arrivals have no areas. The record is dropped, and both the area lookup and the
    // count of 12 below stay unchanged.
    catalogue->addStageWithAreaIndex(record("x"), Folder::NEW, 1);
    catalogue->clearWithAreaId(Folder::LEVEL, 2);
    catalogue->clear(Folder::LEVEL);
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::LEVEL), 2);
    // A cleared area is not empty: it holds one default record with an empty id, so code reading
    // an area should check the id and not the size.
    EXPECT_EQ(catalogue->getStagesFromAreaIndex(Folder::LEVEL, 1).size(), 1u);
    EXPECT_TRUE(catalogue->getStagesFromAreaIndex(Folder::LEVEL, 1)[0].stageId.empty());
    EXPECT_TRUE(catalogue->getStagesFromAreaIndex(Folder::NEW, 1).empty());
    EXPECT_EQ(catalogue->getStageNum(Folder::NEW), 12);
}

TEST_F(StageCraftManagerTest, PickupGroupsAndTheirCells)
{
    catalogue->addPickupGroup("A");
    // A group with an empty name is not taken in, so two areas remain and the stage filed under ""
    // is not shown.
    catalogue->addPickupGroup("");
    catalogue->addPickupGroup("B");
    catalogue->addPickup("A", records(7, "a"));
    catalogue->addPickup("B", records(3, "b"));
    catalogue->addPickup("", records(1, "x"));
    EXPECT_EQ(catalogue->getPickupAreaNum(), 2);
    EXPECT_EQ(catalogue->getPickupAreaNo("B"), 1);
    // An unknown name gives the number of groups, one past the last valid index. Asking for the
    // name at that index gives "".
    EXPECT_EQ(catalogue->getPickupAreaNo("missing"), 2);
    EXPECT_EQ(catalogue->getPickupAreaName(-1), "");
    EXPECT_EQ(catalogue->getPickupAreaName(2), "");
    EXPECT_TRUE(catalogue->getPickupStages("missing").empty());
    // The two queries differ for pickups: the count looks at the folder's own list, while
    // getStages joins the groups, 7 + 3 = 10.
    EXPECT_EQ(catalogue->getStageNum(Folder::PICKUP), 0);
    EXPECT_EQ(catalogue->getStages(Folder::PICKUP).size(), 10u);
    // Pages inside a group count from 0, unlike the folder pages. Six stages fill page 0, so a6 is
    // alone on page 1.
    EXPECT_EQ(idsOf(catalogue->getPickupStages("A", 1, false)), std::vector<std::string> {"a6"});

    const struct {
        // Cells run through the groups in order. A's seven stages take two narrow cells but a
        // single wide one, so cell 1 is A's second page when narrow and already B when wide. A
        // cell outside the groups gives an empty name and page 0.
        int cell;
        bool wide;
        std::pair<std::string, int> group;
    } cases[] = {
        {0, false, {"A", 0}}, {1, false, {"A", 1}}, {2, false, {"B", 0}}, {3, false, {"", 0}},
        {-1, false, {"", 0}}, {0, true, {"A", 0}},  {1, true, {"B", 0}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(catalogue->idxToPickupAreaAndPage(row.cell, row.wide), row.group) << row.cell << " " << row.wide;
    }

    // A repeated group name is listed twice and shows its stages twice.
    catalogue->addPickupGroup("A");
    // Each listing of A counts in full: 7 + 3 + 7 = 17.
    EXPECT_EQ(catalogue->getStages(Folder::PICKUP).size(), 17u);
    // Clearing drops the group names and also their stages, so A is unknown afterwards.
    catalogue->clear(Folder::PICKUP);
    EXPECT_EQ(catalogue->getPickupAreaNum(), 0);
    EXPECT_TRUE(catalogue->getPickupStages("A").empty());
}

TEST_F(StageCraftManagerTest, ChangeSetsReachTheCardsRecordAndALikeCountsOnce)
{
    // Two records share the id "y" and differ in their counts, 4 and 9, so the checks can tell
    // which of them was changed.
    catalogue->addStage(record("x"), Folder::NEW);
    catalogue->addStage(record("y", 4), Folder::NEW);
    catalogue->addStage(record("y", 9), Folder::NEW);

    // The card at position 2 shows the second "y"; a card whose position holds another id finds the first.
    StageData* atTwo = StageData::create(record("y"), 2);
    // Position 0 holds x, so this card's position is no help and the search by id finds the first
    // "y".
    StageData* elsewhere = StageData::create(record("y"), 0);
    // The first like raises 9 to 10. The repeated one finds the record already liked and leaves
    // the count alone.
    catalogue->updateCurrentStageInformation(Folder::NEW, atTwo, {{craft::review::LIKE, true}});
    catalogue->updateCurrentStageInformation(Folder::NEW, atTwo, {{craft::review::LIKE, true}});
    // Setting a like to false on a record that has none must not lower its count, while the
    // favourite in the same change set still applies.
    catalogue->updateCurrentStageInformation(Folder::NEW, elsewhere,
                                             {{craft::review::LIKE, false}, {craft::review::FAVORITE, true}});
    const auto stages = catalogue->getStages(Folder::NEW);
    EXPECT_EQ(stages[2].likeCount, 10) << "liked once";
    EXPECT_TRUE(stages[2].like);
    EXPECT_EQ(stages[1].likeCount, 4);
    EXPECT_FALSE(stages[1].like);
    EXPECT_TRUE(stages[1].favorite);

    // The card was made with a count of 0, so 10 shows that the data comes from the folder's
    // record.
    EXPECT_EQ(catalogue->getStageData(Folder::NEW, atTwo)->getRemoteInformation().likeCount, 10);
    // A stage the folder does not hold: its own data comes back and nothing is written.
    StageData* unknown = StageData::create(record("z", 1), 1);
    EXPECT_EQ(catalogue->getStageInformation(Folder::NEW, unknown), nullptr);
    EXPECT_EQ(catalogue->getStageData(Folder::NEW, unknown)->getRemoteInformation().likeCount, 1);
    catalogue->updateCurrentStageInformation(Folder::NEW, unknown, {{craft::review::FAVORITE, true}});
    // A null card is accepted and changes nothing, and a lookup with one gives null back.
    catalogue->updateCurrentStageInformation(Folder::NEW, nullptr, {{craft::review::FAVORITE, true}});
    EXPECT_FALSE(catalogue->getStages(Folder::NEW)[0].favorite);
    EXPECT_EQ(catalogue->getStageData(Folder::NEW, nullptr), nullptr);
}

} // namespace
