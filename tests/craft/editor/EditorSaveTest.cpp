/*
 * Follows a stage from a change in the editor to the save on the test web service and back to the
 * hub. Most tests open a stage, move its blue ball, press back and answer the save question, then
 * compare what was sent with what the catalogue holds. The saves recorded by the service and the
 * catalogue are the two shared results. Settling lets outstanding answers arrive and running for a
 * time lets scenes and popups change, so those calls must stand between an action and its check.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "app/popup/ErrorPopup.h"
#include "craft/editor/CraftMenuLayer.h"
#include "craft/editor/CraftTemplateStructures.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftSaveRetryPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "game/scene/GameMenuLayer.h"
#include "game/system/Level.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "select/LevelSelectScene.h"
#include "select/StageSelectLayer.h"
#include "ui/loading/LoadingManager.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

using platform::TouchPhase;
using platform::Vec2;

namespace {

// Adds the steps the save tests have in common. The helpers return null or do nothing when the
// expected popup or scene is not there, and leave it to the test to fail.
class EditorSaveTest : public editor_test::EditorFixture {
protected:
    void pressBack()
    {
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
        runFrames(1);
    }

    // Moves the blue ball by that much with one finger.
    void nudgeBall(EditorScene* editor, const Vec2& by)
    {
        // The level also has children that are not stage objects. The cast gives null for those
        // and they are passed over.
        for (platform::Node* child : editor->getLevel()->getChildren()) {
            auto* object = dynamic_cast<IObjectInfo*>(child);
            if (object != nullptr && object->getType() == object::BLUE_BALL) {
                // The drag wants world points while the ball's position is relative to its parent.
                // The finger goes down on the ball's position and up again moved by the offset.
                const Vec2 at = child->getParent()->convertToWorldSpace(child->getPosition());
                drag(at, at + by, 1);
                return;
            }
        }
        ADD_FAILURE() << "no blue ball";
    }

    // Template 0 with its ball moved, left with ALLOW; null when it does not get so far.
    EditorScene* saveAChangedTemplate()
    {
        // On return the answer has been tapped but the save may still be on its way. Callers have
        // to settle or wait for a popup before they look at the outcome.
        EditorScene* editor = openEditor(craftTemplateStructures()[0]);
        if (editor == nullptr) {
            return nullptr;
        }
        nudgeBall(editor, Vec2(5.0f, 0.0f));
        pressBack();
        auto* question = topPopup<CraftSaveConfirmPopup>();
        if (question == nullptr) {
            return nullptr;
        }
        tapOn(question->getAllowButton());
        return editor;
    }

    void tapBackButton(EditorScene* editor)
    {
        // The button is looked up by its tag, so the place it has in the menu does not matter.
        tapOn(editor->getCraftMenuLayer()->getMenu()->getChildByTag(GameMenuLayer::BACK));
    }

    // Taps ALLOW when the save question is open.
    void allowIfAsked()
    {
        // No open question is a normal case here: the test of repeated back presses calls this to
        // prove that nothing was asked.
        if (auto* question = topPopup<CraftSaveConfirmPopup>()) {
            tapOn(question->getAllowButton());
        }
    }

    // Gives null while another scene is still running, so a time that is too short shows as a
    // missing hub.
    LevelSelectScene* hubAfter(float seconds)
    {
        runFor(seconds);
        return running<LevelSelectScene>();
    }
};

// The whole good case: question with picture, one request, one stage in the catalogue, hub on the
// player's own stages.
TEST_F(EditorSaveTest, AllowSavesANewStageWithoutAnIdAndTheHubOpensOnItsCard)
{
    EditorScene* editor = openEditor(craftTemplateStructures()[0]);
    ASSERT_NE(editor, nullptr);
    nudgeBall(editor, Vec2(10.0f, 0.0f));
    // Taken before leaving, while the editor still holds the level, to be compared with the text
    // that is sent and the text that is stored.
    const std::string json = LevelLoader::getInstance()->getJson(editor->getLevel());
    pressBack();
    auto* question = topPopup<CraftSaveConfirmPopup>();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->getStageImage(), nullptr);
    press(question->getAllowButton());
    // Once for the save and once for the reload of the player's stages that its answer sets off.
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    ASSERT_EQ(saves().size(), 1u);
    const test_support::TestWebService::Parameters sent = saves()[0].parameters;
    EXPECT_EQ(sent.at("status"), "0");
    EXPECT_EQ(sent.at("structure"), json);
    EXPECT_EQ(sent.at("unique_user_id"), PLAYER_ID);
    // The absence of an id is what marks a new stage. A stage opened as S1 sends its id, as the
    // next test shows.
    EXPECT_EQ(sent.count("stage_id"), 0u);
    ASSERT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 1);
    // The stored structure reads back into the same stage and writes the same bytes.
    const std::string stored = catalogue->getStages(Folder::MYSTAGE)[0].structure;
    EXPECT_EQ(stored, json);
    EXPECT_EQ(LevelLoader::getInstance()->getJson(LevelLoader::getInstance()->getLevel(stored, false)), json);
    LevelSelectScene* hub = hubAfter(0.6f);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getStageSelectLayer()->getFolderType(), Folder::MYSTAGE);
    EXPECT_FALSE(LoadingManager::getInstance()->isShown());
}

TEST_F(EditorSaveTest, AStoredStageLeftUnchangedAsksNothingAndOneUnitMovedAsks)
{
    // Read and written once, so the stored text is in the form getJson itself produces. The
    // unchanged stage is then equal to its source by the text as well.
    const std::string stored =
        LevelLoader::getInstance()->getJson(LevelLoader::getInstance()->getLevel(craftTemplateStructures()[2], false));
    EditorScene* editor = openEditor(stored, "S1");
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isEdited());
    pressBack();
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    ASSERT_NE(hubAfter(0.5f), nullptr);
    EXPECT_TRUE(saves().empty());

    // The first editor has been replaced by the hub, so the old pointer must not be used any more.
    editor = openEditor(stored, "S1");
    nudgeBall(editor, Vec2(1.0f, 0.0f));
    EXPECT_TRUE(editor->isEdited());
    pressBack();
    auto* question = topPopup<CraftSaveConfirmPopup>();
    ASSERT_NE(question, nullptr);
    press(question->getAllowButton());
    ASSERT_TRUE(settle());
    ASSERT_EQ(saves().size(), 1u);
    // The id given on opening comes back in the request, so the save goes to the same stage
    // instead of making a second one.
    EXPECT_EQ(saves()[0].parameters.at("stage_id"), "S1");
}

TEST_F(EditorSaveTest, DenyOnANeverSavedStageTurnsBackToTheFirstIndexAndSendsNothing)
{
    EditorScene* editor = openEditor(craftTemplateStructures()[0]);
    ASSERT_NE(editor, nullptr);
    nudgeBall(editor, Vec2(5.0f, 5.0f));
    pressBack();
    // The first press opens the question and this one, with the question on top, answers it with
    // no.
    pressBack();
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u) << "the back key denies";
    runFor(0.1f);
    // At 0.1 s the editor must still be there. The 0.8 s after that reach well past the delay.
    EXPECT_EQ(running<EditorScene>(), editor) << "it leaves after 0.2 s";
    LevelSelectScene* hub = hubAfter(0.8f);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(saves().empty());
}

TEST_F(EditorSaveTest, AFailedSaveAsksAgainAndItsDenyStoresNothing)
{
    using Fault = test_support::TestWebService::Fault;
    // Three ways for a save to fail, each from a newly opened editor. They must all end in the
    // same retry question.
    for (Fault fault : {Fault::STATUS_CODE, Fault::HOLD, Fault::UNDECIPHERABLE}) {
        SCOPED_TRACE(static_cast<int>(fault));
        service.fault("v1/craft/stage/save", fault);
        ASSERT_NE(saveAChangedTemplate(), nullptr);
        // Waits for the popup rather than settling, because a held request has no answer to settle
        // on and fails only by its timeout.
        ASSERT_TRUE(runFramesUntil([this] { return topPopup<CraftSaveRetryPopup>() != nullptr; }));
        EXPECT_FALSE(LoadingManager::getInstance()->isShown());
        press(topPopup<CraftSaveRetryPopup>()->getDenyButton());
        ASSERT_NE(hubAfter(1.0f), nullptr);
        // Clearing lets a held answer go after the player has already refused. The settle gives it
        // time to arrive, and the catalogue must still be empty.
        service.clearFault("v1/craft/stage/save");
        settle();
        EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 0);
    }
}

TEST_F(EditorSaveTest, PastTheCreationLimitTheEditorStaysOnTheStageAndAsksAgain)
{
    // With a limit of 0 the very first new stage is already one too many.
    store.setStageCreationLimit(0);
    EditorScene* editor = saveAChangedTemplate();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(settle());
    auto* limit = topPopup<LimitCreateStagePopup>();
    ASSERT_NE(limit, nullptr);
    press(limit->getYesButton());
    runFor(0.5f);
    EXPECT_EQ(running<EditorScene>(), editor);
    // The refused stage is not stored, so it must still count as changed. Otherwise the next back
    // press would drop the work without a question.
    EXPECT_TRUE(editor->isEdited());
    pressBack();
    EXPECT_NE(topPopup<CraftSaveConfirmPopup>(), nullptr);
}

TEST_F(EditorSaveTest, BackAgainWhileTheSaveRunsStoresTheNewStageOnce)
{
    // The held save answers only when let go.
    PlinkoraRequest::TIMEOUT_SECONDS = 30;
    // The longer timeout keeps the held save from failing while the test is still pressing back.
    service.fault("v1/craft/stage/save", test_support::TestWebService::Fault::HOLD);
    EditorScene* editor = openEditor(craftTemplateStructures()[0]);
    ASSERT_NE(editor, nullptr);
    nudgeBall(editor, Vec2(5.0f, 0.0f));
    tapBackButton(editor);
    ASSERT_NE(topPopup<CraftSaveConfirmPopup>(), nullptr);
    allowIfAsked();
    // The service notes the request when it arrives, before any answer, so from here the save is
    // known to be running.
    ASSERT_TRUE(runFramesUntil([this] { return saves().size() == 1u; }));
    EXPECT_TRUE(LoadingManager::getInstance()->isShown());
    // The loading overlay takes the finger.
    tap(test_support::drawnCentre(editor->getCraftMenuLayer()->getMenu()->getChildByTag(GameMenuLayer::BACK)));
    // If a press did get through and opened the question, this would say yes to it. A second save
    // would then show in the count below.
    allowIfAsked();
    pressBack();
    allowIfAsked();
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    service.clearFault("v1/craft/stage/save");
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    EXPECT_EQ(saves().size(), 1u);
    EXPECT_EQ(catalogue->getStageNum(Folder::MYSTAGE), 1);
    EXPECT_NE(hubAfter(0.6f), nullptr);
}

TEST_F(EditorSaveTest, AFailedReloadAfterTheSaveKeepsTheEditorOnTheStoredStage)
{
    // Only the reload of the list fails. The save before it goes through, so the stage is stored
    // although the hub cannot be shown.
    service.fault("v1/craft/stage/self/stages", test_support::TestWebService::Fault::STATUS_CODE);
    EditorScene* editor = saveAChangedTemplate();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(settle());
    runFor(0.7f);
    EXPECT_EQ(running<EditorScene>(), editor);
    auto* error = topPopup<ErrorPopup>();
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(LoadingManager::getInstance()->isShown());
    ASSERT_EQ(saves().size(), 1u);
    tapOn(error->getAllowButton());
    // The popup and its cover slide away before the editor takes touches again.
    runFor(1.0f);
    // The stage is stored as it stands: back leaves at once.
    service.clearFault("v1/craft/stage/self/stages");
    tapBackButton(editor);
    // The ball was moved after opening, yet nothing is asked: the successful save has made the
    // moved stage the one to compare with.
    EXPECT_EQ(popups()->getOpenedPopupCount(), 0u);
    EXPECT_NE(hubAfter(0.6f), nullptr);
    // Still one, so leaving after the failed reload did not send the stage again.
    EXPECT_EQ(saves().size(), 1u);
}

TEST_F(EditorSaveTest, AnUntouchedTemplateIsNotEdited)
{
    // Opening reads a template and compares it with itself, so a template that changes on being
    // read would show as edited here.
    for (std::size_t i = 0; i < craftTemplateStructures().size(); ++i) {
        SCOPED_TRACE(i);
        EditorScene* editor = openEditor(craftTemplateStructures()[i]);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(editor->isEdited());
    }
}

TEST_F(EditorSaveTest, TheTestPlayCarriesTheStageAndTheEditedFlagThereAndBack)
{
    EditorScene* editor = openEditor(craftTemplateStructures()[0]);
    ASSERT_NE(editor, nullptr);
    nudgeBall(editor, Vec2(20.0f, 0.0f));
    // Taken just before the switch to the play scene, which replaces the editor.
    const std::string json = LevelLoader::getInstance()->getJson(editor->getLevel());
    ASSERT_NE(editor->getCraftMenuLayer()->getMenu()->getChildByTag(CraftMenuLayer::PLAY), nullptr);
    press(editor->getCraftMenuLayer()->getMenu()->getChildByTag(CraftMenuLayer::PLAY));
    runFor(0.2f);
    auto* play = running<CraftGameScene>();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->getData()->isEdited());
    EXPECT_EQ(play->getData()->getStageJson(), json);
    EXPECT_EQ(play->getData()->getSourceType(), craft::source::TEST_PLAY);
    EXPECT_EQ(play->getData()->getFolderType(), Folder::MYSTAGE);
    // The test play's edit switch leads back into the editor.
    press(play->getMenuLayer()->getMenu()->getChildByTag(GameMenuLayer::KEEP_COLOR));
    runFor(0.2f);
    auto* back = running<EditorScene>();
    ASSERT_NE(back, nullptr);
    // The first looks at the mark handed over with the scene's data, the second at the editor's
    // own answer. Both are needed, since the stage it was opened with already contains the moved
    // ball.
    EXPECT_TRUE(back->getData()->isEdited());
    EXPECT_TRUE(back->isEdited());
    pressBack();
    EXPECT_NE(topPopup<CraftSaveConfirmPopup>(), nullptr);
}

} // namespace
