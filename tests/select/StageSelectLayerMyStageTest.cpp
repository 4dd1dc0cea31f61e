/*
 * Drives the stage select hub through the own stages, their empty view and one builder's stages,
 * and compares mode, folder type, menu children and reported events after each step. Stages are
 * served or loaded before the step that needs them. A navigation is spread over time: part of the
 * state changes at the call, the rest after animations and answers. The runFor and settle calls
 * between the checks therefore have a fixed order, and a check holds for its own moment.
 */
#include "platform/text/Label.h"
#include "platform/ui/Menu.h"
#include "tests/select/StageSelectLayerFixture.h"
#include "ui/menu/Button.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// The own stages, the empty own-stage view, the jump to the own stages and the view of
// one builder's stages.
class StageSelectLayerMyStageTest : public select_test::StageSelectLayerFixture {
protected:
    void SetUp() override
    {
        StageSelectLayerFixture::SetUp();
        // With nothing cleared the tutorial takes over, and below this count the folder button
        // raises a locked popup in the story stage view instead of stepping back.
        clearStoryStages(StageSelectLayer::BEGINNER_CLEAR_COUNT);
        // Without the connection a tap on the own-stage folder ends in the login popup.
        javaSide->gameServices().setConnected(true);
        setServiceUp(true);
    }

    int menuChildrenTagged(int tag) const
    {
        // Looks at direct children only. A count also exposes a duplicate, which a lookup by tag
        // would hide behind the first match.
        int count = 0;
        for (Node* child : layer->getMenu()->getChildren()) {
            count += child->getTag() == tag ? 1 : 0;
        }
        return count;
    }

    // Folder 10 holds the stages of a builder of that name.
    void loadBuilder(const std::string& name)
    {
        StageCraftManager::StageList stages = select_test::records(3);
        for (auto& record : stages) {
            record.user.userId = "builder";
            record.user.name = name;
            record.user.countryCode = "JP";
        }
        serveStages(Folder::ONE_BUILDER, stages);
        // The answer comes after the request, so settle has to run before a caller opens the view.
        // The validation result is ignored here.
        catalogue()->getRemoteUserStages(
            "builder", [](craft::ValidationResult) {}, 0);
        settle();
    }
};

TEST_F(StageSelectLayerMyStageTest, TheJumpLeavesTheViewThenOpensTheOwnStages)
{
    serveStages(Folder::MYSTAGE, select_test::records(2));
    open(Folder::BASIC, LevelSelect::AREA_SELECT);

    layer->jumpToMyStage();
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    // The report names the folder type and the mode right after the call: 0 is the basic folder, 1
    // the folder view.
    EXPECT_EQ(events, std::vector<std::string> {"back 0 1"});

    runFor(1.0f);
    settle();
    runFor(1.0f);
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
    EXPECT_EQ(layer->getFolderType(), Folder::MYSTAGE);
    EXPECT_EQ(events, (std::vector<std::string> {"back 0 1", "back 0 1", "folder 7"}));
    EXPECT_EQ(loadingLevel(), 0);

    // The opening has to be over: a jump during an animation is refused too, and that would hide
    // the case meant here.
    runFor(1.0f);
    events.clear();
    layer->jumpToMyStage();
    EXPECT_TRUE(events.empty()) << "already there";
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
}

TEST_F(StageSelectLayerMyStageTest, TheJumpFromOneBuildersStagesGoesThroughTheFolders)
{
    loadBuilder("Builder");
    open(Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES);

    layer->jumpToMyStage();
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    // A plain back step from this view keeps its mode until the animation ends. The jump switches
    // mode and folder type at once and reports folder 0, not 10.
    EXPECT_EQ(layer->getFolderType(), Folder::BASIC);
    EXPECT_EQ(events, std::vector<std::string> {"back 0 1"});
    EXPECT_FALSE(layer->getUserInformationButton()->isEnabled());

    runFor(1.0f);
    settle();
    runFor(1.0f);
    EXPECT_EQ(layer->getFolderType(), Folder::MYSTAGE);
    EXPECT_EQ(layer->getMode(), LevelSelect::STAGE_SELECT);
}

TEST_F(StageSelectLayerMyStageTest, WithoutOwnStagesOnePictureSpringsOutOfTheFolderAndInvites)
{
    open(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    layer->showMyStageTop();
    EXPECT_EQ(menuChildrenTagged(StageSelectLayer::MY_STAGE_PICTURE_TAG), 1);
    EXPECT_EQ(menuChildrenTagged(StageSelectLayer::MY_STAGE_BUTTON_TAG), 1);
    Node* picture = layer->getMenu()->getChildByTag(StageSelectLayer::MY_STAGE_PICTURE_TAG);
    Node* invitation = layer->getMenu()->getChildByTag(StageSelectLayer::MY_STAGE_BUTTON_TAG);

    // At 0.3 s the picture is still growing and the invitation is transparent; at 0.8 s both are
    // at rest.
    runFor(0.3f);
    EXPECT_EQ(invitation->getOpacity(), 0);
    EXPECT_LT(picture->getScale(), 1.0f);
    runFor(0.5f);
    EXPECT_EQ(invitation->getOpacity(), 255);
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(picture->getRotation(), 0.0f);
    EXPECT_NEAR(picture->getPosition().x, WIDTH / 2, 0.5f);
    EXPECT_NEAR(picture->getPosition().y, HEIGHT / 2, 0.5f);

    // Picture and invitation trigger the same action, hence two equal reports.
    press(picture);
    press(invitation);
    EXPECT_EQ(events, (std::vector<std::string> {"add", "add"}));

    // Back to the folders: both go, and nothing is left behind.
    events.clear();
    tapFolderButton();
    runFor(0.6f);
    EXPECT_EQ(menuChildrenTagged(StageSelectLayer::MY_STAGE_PICTURE_TAG), 0);
    EXPECT_EQ(menuChildrenTagged(StageSelectLayer::MY_STAGE_BUTTON_TAG), 0);
}

TEST_F(StageSelectLayerMyStageTest, TheEmptyViewBelongsToAnEmptyOwnFolderOnly)
{
    open(Folder::FAVORITE, LevelSelect::STAGE_SELECT);
    layer->showMyStageTop();
    EXPECT_EQ(menuChildrenTagged(StageSelectLayer::MY_STAGE_PICTURE_TAG), 0);
    EXPECT_FALSE(layer->hasMyStage());
    closeLayer();

    loadStages(Folder::MYSTAGE, 1);
    open(Folder::MYSTAGE, LevelSelect::STAGE_SELECT);
    layer->showMyStageTop();
    EXPECT_TRUE(layer->hasMyStage());
    EXPECT_EQ(menuChildrenTagged(StageSelectLayer::MY_STAGE_PICTURE_TAG), 0);
}

TEST_F(StageSelectLayerMyStageTest, TheBuilderButtonShowsTheNameCutToTwelveCharacters)
{
    // The dots count towards the twelve: 15 letters become 9 letters plus 3 dots, while exactly 12
    // letters stay whole.
    const std::pair<std::string, std::string> cases[] = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHI..."},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL"},
    };
    for (const auto& [name, shown] : cases) {
        SCOPED_TRACE(name);
        loadBuilder(name);
        open(Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES);
        Button* button = layer->getUserInformationButton();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(textOf(button->getFace()), shown);
        closeLayer();
    }
}

TEST_F(StageSelectLayerMyStageTest, LeavingOneBuildersStagesEndsOnTheBasicFolder)
{
    loadBuilder("Builder");
    open(Folder::ONE_BUILDER, LevelSelect::BUILDER_STAGES);
    EXPECT_FALSE(layer->getFolderButton()->isVisible());

    // The mode holds while the stage table animates out; the button is hidden by 0.3 s and the
    // folder view is reached by 0.6 s.
    press(layer->getUserInformationButton());
    EXPECT_EQ(layer->getMode(), LevelSelect::BUILDER_STAGES);
    EXPECT_TRUE(layer->getStageTable()->isAnimating());
    runFor(0.3f);
    EXPECT_FALSE(layer->getUserInformationButton()->isVisible());
    runFor(0.3f);
    EXPECT_EQ(layer->getMode(), LevelSelect::FOLDER_SELECT);
    EXPECT_EQ(layer->getFolderType(), Folder::BASIC);
    runFor(0.5f);
    EXPECT_EQ(layer->getFolderTable()->getFocusedType(), Folder::BASIC);
    EXPECT_FALSE(layer->getFolderButton()->isVisible());
}

} // namespace
