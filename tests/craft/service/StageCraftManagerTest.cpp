#include "craft/service/StageCraftManager.h"

#include "core/ServiceFailureResponse.h"
#include "game/scene/StageData.h"
#include "craft/service/CraftService.h"
#include "craft/service/CraftServiceUtil.h"
#include "craft/service/ServiceCraftStageDeleteRequest.h"
#include "craft/service/ServiceCraftStageDeleteResponse.h"
#include "tests/select/CatalogueFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using select_test::records;

std::vector<std::string> idsOf(const StageCraftManager::StageList& list)
{
    std::vector<std::string> ids;
    for (const auto& record : list) {
        ids.push_back(record.stageId);
    }
    return ids;
}

class StageCraftManagerTest : public select_test::CatalogueFixture {
protected:
    std::optional<craft::ValidationResult> request(Folder::Type folder)
    {
        std::optional<craft::ValidationResult> answer;
        catalogue->getRemoteStages(folder, [&answer](craft::ValidationResult result) { answer = result; });
        EXPECT_FALSE(answer.has_value()) << "answered in the calling frame";
        runFrames(1);
        return answer;
    }
};

TEST_F(StageCraftManagerTest, AnswersArriveOnALaterFrameAndFailuresKeepTheCache)
{
    loadStages(Folder::FAVORITE, 3);
    catalogue->serveStages(Folder::FAVORITE, records(5));
    catalogue->setServiceAvailable(false);
    EXPECT_EQ(request(Folder::FAVORITE), craft::FAILURE);
    EXPECT_EQ(catalogue->getStageNum(Folder::FAVORITE), 3);
    EXPECT_FALSE(StageCraftManager::isRequestSuccess(craft::FAILURE));
    EXPECT_TRUE(StageCraftManager::isRequestSuccess(craft::SUCCESS));

    catalogue->setServiceAvailable(true);
    EXPECT_EQ(request(Folder::FAVORITE), craft::SUCCESS);
    EXPECT_EQ(catalogue->getStageNum(Folder::FAVORITE), 5);

    for (const Folder::Type silent : {Folder::BASIC, Folder::ONE_BUILDER}) {
        EXPECT_EQ(request(silent), std::nullopt) << silent;
    }
    // One builder's stages fill the one-builder folder.
    catalogue->serveUserStages("builder", records(2, "b"));
    std::optional<craft::ValidationResult> builder;
    catalogue->getRemoteUserStages("builder", [&builder](craft::ValidationResult result) { builder = result; });
    runFrames(1);
    EXPECT_EQ(builder, craft::SUCCESS);
    EXPECT_EQ(idsOf(catalogue->getStages(Folder::ONE_BUILDER)), (std::vector<std::string>{"b0", "b1"}));

    std::optional<craft::ValidationResult> atArea;
    catalogue->getRemoteStagesAtArea(Folder::NEW, [&atArea](craft::ValidationResult result) { atArea = result; });
    runFrames(1);
    EXPECT_EQ(atArea, std::nullopt);
}

TEST_F(StageCraftManagerTest, LaterPagesAppendOnlyWhereTheFolderPages)
{
    catalogue->serveStages(Folder::NEW, records(130));
    catalogue->serveStages(Folder::FAVORITE, records(130));
    for (const auto& [folder, afterSecond] : {std::make_pair(Folder::NEW, 130), std::make_pair(Folder::FAVORITE, 10)}) {
        load(folder);
        EXPECT_EQ(catalogue->getStageNum(folder), StageCraftManager::SEARCH_LIMIT);
        catalogue->setNextRemoteSearchOffset(folder);
        EXPECT_TRUE(catalogue->isAdditionalReading(folder));
        EXPECT_EQ(request(folder), craft::SUCCESS);
        EXPECT_EQ(catalogue->getStageNum(folder), afterSecond) << folder;
    }
    // The own stages stop at the player's creation limit.
    catalogue->serveStages(Folder::MYSTAGE, records(30));
    load(Folder::MYSTAGE);
    EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), manager->getStageCreationLimit());
}

TEST_F(StageCraftManagerTest, OffsetsMoveByPagesAndNeverGoBelowZero)
{
    catalogue->setNextRemoteSearchOffset(Folder::FAVORITE);
    catalogue->decrementOffset(Folder::FAVORITE);
    EXPECT_EQ(catalogue->getRemoteSearchOffset(Folder::FAVORITE), 119);
    EXPECT_FALSE(catalogue->isAdditionalReading(Folder::FAVORITE));
    catalogue->resetRemoteSerarchOffset(Folder::FAVORITE);
    catalogue->decrementOffset(Folder::FAVORITE);
    EXPECT_EQ(catalogue->getRemoteSearchOffset(Folder::FAVORITE), 0);
    EXPECT_TRUE(catalogue->isAdditionalReading(Folder::FAVORITE));
}

TEST_F(StageCraftManagerTest, PagesOfFoldersAndPickupGroups)
{
    loadStages(Folder::NEW, 14);
    EXPECT_EQ(idsOf(catalogue->getStages(3, Folder::NEW)), (std::vector<std::string>{"s12", "s13"}));
    EXPECT_TRUE(catalogue->getStages(4, Folder::NEW).empty());
    EXPECT_TRUE(catalogue->getStages(0, Folder::NEW).empty());
    catalogue->setStagePerPage(12);
    EXPECT_EQ(catalogue->getStages(2, Folder::NEW).size(), 2u);

    catalogue->servePickupGroups({{"ONE", records(13, "p")}, {"TWO", records(5, "q")}, {"THREE", {}}});
    load(Folder::PICKUP);
    EXPECT_EQ(catalogue->getStageNum(Folder::PICKUP), 18);
    EXPECT_EQ(catalogue->getStages(Folder::PICKUP)[13].stageId, "q0");
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::PICKUP), 3);
    EXPECT_EQ(catalogue->getPickupAreaName(1), "TWO");
    EXPECT_EQ(catalogue->getPickupAreaName(3), "");
    EXPECT_EQ(catalogue->getPickupAreaName(-1), "");
    EXPECT_EQ(catalogue->getPickupAreaNo("THREE"), 2);
    EXPECT_EQ(catalogue->getPickupAreaNo("NONE"), 3);
    EXPECT_EQ(catalogue->getPickupStages("ONE", 1, true).size(), 1u);
    EXPECT_EQ(catalogue->getPickupStages("ONE", 2, false).front().stageId, "p12");
    EXPECT_TRUE(catalogue->getPickupStages("NONE", 0, true).empty());

    struct Case {
        int runningPage;
        bool tall;
        std::pair<std::string, int> expected;
    };
    const Case cases[] = {{0, true, {"ONE", 0}},  {1, true, {"ONE", 1}}, {2, true, {"TWO", 0}}, {3, true, {"", 0}},
                          {2, false, {"ONE", 2}}, {3, false, {"TWO", 0}}, {-1, false, {"", 0}}};
    for (const Case& row : cases) {
        EXPECT_EQ(catalogue->idxToPickupAreaAndPage(row.runningPage, row.tall), row.expected) << row.runningPage;
    }
}

TEST_F(StageCraftManagerTest, AreaFoldersKeepTheirStagesPerArea)
{
    catalogue->serveAreaStages(Folder::LEVEL, {records(3, "a"), {}});
    load(Folder::LEVEL);
    EXPECT_EQ(catalogue->getAreaCellNum(Folder::LEVEL), 2);
    EXPECT_TRUE(catalogue->getStages(Folder::LEVEL).empty());
    EXPECT_EQ(catalogue->getStagesFromAreaIndex(Folder::LEVEL, 1).size(), 3u);
    for (const int emptyArea : {0, 2, 3}) {
        const StageCraftManager::StageList list = catalogue->getStagesFromAreaIndex(Folder::LEVEL, emptyArea);
        ASSERT_EQ(list.size(), 1u) << emptyArea;
        EXPECT_TRUE(list.front().stageId.empty());
    }
    EXPECT_TRUE(catalogue->getStagesFromAreaIndex(Folder::NEW, 1).empty());
    EXPECT_EQ(catalogue->getCurrentAreaIdx(Folder::LEVEL), 1);

    catalogue->serveAreaStages(Folder::LEVEL, {records(3, "a"), records(2, "b")});
    catalogue->setCurrentAreaIdx(Folder::LEVEL, 2);
    std::optional<craft::ValidationResult> answer;
    catalogue->getRemoteStagesAtArea(Folder::LEVEL, [&answer](craft::ValidationResult result) { answer = result; });
    runFrames(1);
    EXPECT_EQ(answer, craft::SUCCESS);
    EXPECT_EQ(idsOf(catalogue->getStagesFromAreaIndex(Folder::LEVEL, 2)), (std::vector<std::string>{"b0", "b1"}));
}

TEST_F(StageCraftManagerTest, ReviewsReachEveryCopyAndRemovalOnlyItsFolder)
{
    loadStages(Folder::NEW, 3);
    loadStages(Folder::FAVORITE, 3);
    StageData* shown = StageData::create(catalogue->getStages(Folder::NEW)[1], 1);
    catalogue->updateCurrentStageInformation(Folder::NEW, shown,
                                             {{craft::review::LIKE, true}, {craft::review::FAVORITE, true}});
    for (const Folder::Type folder : {Folder::NEW, Folder::FAVORITE}) {
        const stage::remote::Information record = catalogue->getStages(folder)[1];
        EXPECT_TRUE(record.like && record.favorite) << folder;
        EXPECT_FALSE(catalogue->getStages(folder)[0].like);
    }
    StageData* fresh = catalogue->getStageData(Folder::NEW, shown);
    EXPECT_TRUE(fresh->getRemoteInformation().like);
    EXPECT_EQ(fresh->getIndex(), shown->getIndex());
    EXPECT_FALSE(shown->getRemoteInformation().like);

    catalogue->removeStage(shown->getRemoteInformation(), Folder::FAVORITE);
    EXPECT_EQ(idsOf(catalogue->getStages(Folder::FAVORITE)), (std::vector<std::string>{"s0", "s2"}));
    EXPECT_EQ(catalogue->getStageNum(Folder::NEW), 3);
}

TEST_F(StageCraftManagerTest, WriteCallsAnswerOnceOnALaterFrame)
{
    for (const bool available : {true, false}) {
        catalogue->setServiceAvailable(available);
        int successes = 0;
        std::vector<int> failures;
        CraftService::postStageDelete(
            ServiceCraftStageDeleteRequest::create("s1"), [&successes](ServiceCraftStageDeleteResponse*) { ++successes; },
            [&failures](zf::core::ServiceFailureResponse* failure) { failures.push_back(failure->getStatusCode()); });
        EXPECT_EQ(successes + static_cast<int>(failures.size()), 0);
        runFrames(2);
        EXPECT_EQ(successes, available ? 1 : 0);
        EXPECT_EQ(failures, available ? std::vector<int>{} : std::vector<int>{0});

        std::vector<craft::response::Status> likes;
        const auto collect = [&likes](craft::response::Status status) { likes.push_back(status); };
        CraftServiceUtil::requestLikeAPI(toggle::FIRST, "s1", collect);
        CraftServiceUtil::requestLikeAPI(toggle::SECOND, "s1", collect);
        runFrames(2);
        EXPECT_EQ(likes, std::vector<craft::response::Status>{available ? craft::response::DONE
                                                                         : craft::response::ERROR});
    }
}

} // namespace
