/*
 * Checks how the hub treats folders and areas whose stages have to be requested. A test switches
 * the service on or off, serves records, taps, and calls settle to let the answer arrive. The mode
 * moves on and an event is sent once the hub has stages to show; a failed request shows the
 * network error popup and leaves the mode alone. A list cached by an earlier answer can stand in
 * for a failed one in a plain folder, but not in the hot folder, and a failed reload stays silent.
 */
#include "select/table/AreaTableCell.h"
#include "tests/select/StageSelectLayerFixture.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// The user-made stages of folders 1 to 7 come from the catalogue, whose answers arrive
// on the frame after the request.
class StageSelectLayerRemoteTest : public select_test::StageSelectLayerFixture {
protected:
    void SetUp() override
    {
        // The service is not switched on here, so requests fail until a test calls
        // setServiceUp(true).
        StageSelectLayerFixture::SetUp();
        clearStoryStages(StageSelectLayer::BEGINNER_CLEAR_COUNT);
    }

    void openFolders() { open(Folder::BASIC, LevelSelect::FOLDER_SELECT); }

    // Back in the folder view with the tables at rest.
    void backToFolders()
    {
        // The folder button ignores touches while the layer animates, so the opening has to finish
        // before the tap. Events are cleared so that later checks see only what follows.
        runFor(1.0f);
        tapFolderButton();
        runFor(1.0f);
        events.clear();
    }
};

TEST_F(StageSelectLayerRemoteTest, AFolderOpensOnlyOnAnAnswerOrOnItsCachedList)
{
    openFolders();

    // Nothing served yet: the overlay covers the wait, then the network error shows.
    tapFolder(Folder::NEW);
    EXPECT_EQ(loadingLevel(), 1);
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    settle();
    EXPECT_EQ(loadingLevel(), 0);
    EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::NETWORK_ERROR});
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    EXPECT_EQ(layer->getFolderType(), Folder::BASIC) << "the folder type waits for the folder to open";
    EXPECT_TRUE(events.empty());
    closePopups();

    setServiceUp(true);
    serveStages(Folder::NEW, select_test::records(3));
    tapFolder(Folder::NEW);
    settle();
    EXPECT_EQ(loadingLevel(), 0);
    EXPECT_TRUE(openPopups().empty());
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    EXPECT_EQ(layer->getFolderType(), Folder::NEW);
    EXPECT_EQ(events, std::vector<std::string> {"folder 5"});
    backToFolders();

    // The service is gone again: the first answer's stages open without a word.
    setServiceUp(false);
    tapFolder(Folder::NEW);
    settle();
    EXPECT_TRUE(openPopups().empty());
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    // The failed request has not emptied the cached list.
    EXPECT_EQ(catalogue()->getStageNum(Folder::NEW), 3);
}

TEST_F(StageSelectLayerRemoteTest, TheHotFolderFailsWithoutAnswerWhateverItsAreasHeldBefore)
{
    setServiceUp(true);
    serveStages(Folder::NEW, select_test::records(2));
    openFolders();
    tapFolder(Folder::HOT);
    settle();
    ASSERT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    backToFolders();

    // Having opened once does not help here, unlike in the folder of the test above: the failure
    // brings the popup and the folder view stays.
    setServiceUp(false);
    tapFolder(Folder::HOT);
    settle();
    EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::NETWORK_ERROR});
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
}

TEST_F(StageSelectLayerRemoteTest, AnAreaOfTheLevelFolderOpensOnTheAnswerOfItsOwnRequest)
{
    setServiceUp(true);
    select_test::serveLevelArea(store, 1, select_test::records(3, "a"));
    select_test::serveLevelArea(store, 2, select_test::records(3, "b"));
    openFolders();
    tapFolder(Folder::LEVEL);
    settle();
    ASSERT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    runFor(1.0f);
    // Read only after the opening has come to rest, so that it names the area the tap will hit.
    const int centred = layer->getAreaTable()->getFocusIdx();

    setServiceUp(false);
    tapCentredArea();
    // Runs past the longest centring time, with 0.1 s to spare, before the answer is awaited.
    runFor(AreaTable::MAX_CENTRING_DURATION + 0.1f);
    settle();
    // The catalogue's current area is the tapped one even though its request failed; only the mode
    // shows that the area did not open.
    EXPECT_EQ(catalogue()->getCurrentAreaIdx(Folder::LEVEL), centred);
    EXPECT_EQ(loadingLevel(), 0);
    EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::NETWORK_ERROR});
    EXPECT_EQ(layer->getMode(), LevelSelect::AREA_SELECT);
    closePopups();

    setServiceUp(true);
    tapCentredArea();
    runFor(AreaTable::MAX_CENTRING_DURATION + 0.1f);
    settle();
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    // Only the last event is compared, because opening the folder has already reported one.
    EXPECT_EQ(events.back(), "area");
}

TEST_F(StageSelectLayerRemoteTest, FavouritesAndOwnStagesNeedTheGamePlatform)
{
    javaSide->gameServices().setConnected(false);
    openFolders();
    for (Folder::Type folder : {Folder::FAVORITE, Folder::MYSTAGE}) {
        SCOPED_TRACE(folder);
        tapFolder(folder);
        // No settle is needed: the login popup is there right after the tap, and a loading level
        // of 0 shows that no answer is being awaited.
        EXPECT_EQ(loadingLevel(), 0);
        EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::GAME_CENTER_LOGIN});
        EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
        EXPECT_EQ(layer->getFolderType(), Folder::BASIC);
        // One frame gives a delayed report the chance to show up.
        runFrames(1);
        EXPECT_TRUE(events.empty());
        closePopups();
    }
    // Other folders ask the service all the same.
    tapFolder(Folder::NEW);
    EXPECT_EQ(loadingLevel(), 1);
    EXPECT_TRUE(openPopups().empty());
    settle();
    EXPECT_EQ(openPopups(), std::vector<Popup::Type> {Popup::NETWORK_ERROR});
}

TEST_F(StageSelectLayerRemoteTest, AnAnswerAfterTheLayerIsGoneChangesNothing)
{
    setServiceUp(true);
    serveStages(Folder::NEW, select_test::records(3));
    openFolders();
    tapFolder(Folder::NEW);
    // The request is still open at this point. Removal drops the parent's reference and draining
    // the pool drops any autoreleased ones, so the layer can be gone before the answer comes. The
    // fixture's pointer is cleared because it would dangle.
    layer->removeFromParent();
    layer = nullptr;
    AutoreleasePool::getInstance().drain();

    settle();
    EXPECT_TRUE(openPopups().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(StageSelectLayerRemoteTest, AReloadContinuesOnlyAfterASuccessfulAnswer)
{
    open(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    int continued = 0;
    // Captures a local by reference, so the answers have to arrive before the test returns.
    const auto then = [&continued] { ++continued; };

    layer->reloadRemoteStages(Folder::MYSTAGE, then);
    EXPECT_EQ(loadingLevel(), 1);
    settle();
    EXPECT_EQ(loadingLevel(), 0);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(openPopups().empty()) << "a failed reload is silent";

    setServiceUp(true);
    layer->reloadRemoteStages(Folder::MYSTAGE, then);
    // Two reloads overlap, one of them without a continuation. The loading level still returns to
    // 0 and the counter ends at 1.
    layer->reloadRemoteStages(Folder::MYSTAGE, nullptr);
    settle();
    EXPECT_EQ(loadingLevel(), 0);
    EXPECT_EQ(continued, 1);
}

} // namespace
