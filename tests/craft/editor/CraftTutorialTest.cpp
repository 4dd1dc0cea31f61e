/*
 * Plays the editor tutorial through its scenes, from the offer in the hub over the template picker
 * and the editor to the test play and the closing popup. At the stops on the way it checks which
 * controls react and which hint is shown. CraftTutorialManager carries the current step from scene
 * to scene, and the CRAFT_TUTORIAL_FINISHED flag in the user defaults says whether the tutorial is
 * over. The steps of the long test build on each other, so one left out or moved breaks those
 * after it.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "craft/editor/CraftMenuLayer.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/CraftTemplateTable.h"
#include "craft/editor/CraftTutorial.h"
#include "craft/editor/EditHandle.h"
#include "craft/editor/GenreSelector.h"
#include "craft/editor/HandlingCraftPopup.h"
#include "craft/editor/ObjectSelector.h"
#include "craft/editor/StageMakeMediator.h"
#include "craft/editor/StartCraftTutorialPopup.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftPublishConfirmPopup.h"
#include "game/system/Level.h"
#include "pen/shop/Feather.h"
#include "platform/render/Sprite.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "select/CraftSelectMenuLayer.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "ui/LevelCard.h"
#include "ui/menu/Button.h"
#include "ui/menu/RoundButton.h"

#include <gtest/gtest.h>

using platform::TouchPhase;
using platform::Vec2;

namespace {

class CraftTutorialTest : public editor_test::EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Must follow the base SetUp, which sets the same flag to true.
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, false);
    }

    static bool finished() { return UserDefaultUtil::getBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED); }
    static CraftTutorialManager* manager() { return CraftTutorialManager::getInstance(); }

    LevelSelectScene* openHub()
    {
        LevelSelectScene* hub = LevelSelectScene::create(
            LevelSelectSceneData::create(Folder::MYSTAGE, LevelSelect::STAGE_SELECT, stage::Index()));
        director->replaceScene(hub);
        runFrames(2);
        return hub;
    }

    void pressBack()
    {
        // A full key stroke, down and up, sent through the view as the platform would send it.
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
        runFrames(1);
    }

    // A node's position is given in its parent's space, so the parent converts it; the node must
    // therefore have a parent.
    static Vec2 worldOf(platform::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    // The target box's centre in scene space.
    static Vec2 targetCentre()
    {
        // There is a target only while a step asks for one, so targetCentre may be called only
        // then. Once the move step is done, getObjectMoveArea returns null.
        platform::Sprite* target = manager()->getObjectMoveArea();
        return worldOf(target);
    }
};

TEST_F(CraftTutorialTest, DecliningTheOfferFinishesItAndStillOpensThePicker)
{
    LevelSelectScene* hub = openHub();
    press(hub->getCraftMenu()->getAddButton());
    auto* offer = topPopup<StartCraftTutorialPopup>();
    ASSERT_NE(offer, nullptr);
    offer->choose(StartCraftTutorialPopup::Deny);
    // The flag is set by the choice itself, before a single frame has run; the picker follows
    // after the wait.
    EXPECT_TRUE(finished());
    runFor(0.7f);
    EXPECT_NE(running<CraftTemplateSelectScene>(), nullptr);
}

TEST_F(CraftTutorialTest, AnOwnStageInTheListFinishesItOnce)
{
    // With no stage in the catalogue yet the tutorial is still needed; the stage served below
    // turns the answer around.
    EXPECT_TRUE(manager()->isTutorialNeeded());
    stage::remote::Information own;
    own.stageId = "mine";
    own.structure = "[]";
    ownStages({own});
    EXPECT_FALSE(manager()->isTutorialNeeded());
    EXPECT_TRUE(finished());
    // The point is the middle of the 1136 × 640 screen, where the long test drops its box, yet
    // without a target it does not count as reached.
    EXPECT_FALSE(manager()->isPointMoved(Vec2(568.0f, 320.0f))) << "no target box";
}

TEST_F(CraftTutorialTest, TheWholeSequenceFromTheOfferToTheClosingPopup)
{
    LevelSelectScene* hub = openHub();
    press(hub->getCraftMenu()->getAddButton());
    topPopup<StartCraftTutorialPopup>()->choose(StartCraftTutorialPopup::Allow);
    runFor(0.7f);
    auto* picker = running<CraftTemplateSelectScene>();
    ASSERT_NE(picker, nullptr);
    // Unlike declining, accepting leaves the flag unset.
    ASSERT_FALSE(finished());
    const platform::Node* page = picker->getTable()->cellAtIndex(0);
    press(page->getChildByTag(1));
    runFor(0.5f);
    ASSERT_EQ(running<CraftTemplateSelectScene>(), picker) << "only card 0";
    press(page->getChildByTag(0));
    runFor(0.6f);
    auto* editor = running<EditorScene>();
    ASSERT_NE(editor, nullptr);

    // The hint at the show button; the bar is off and back does nothing.
    EXPECT_NE(manager()->getTutorialCursor(), nullptr);
    pressBack();
    EXPECT_EQ(running<EditorScene>(), editor);
    ObjectSelector* palette = editor->getObjectSelector();
    press(palette->getShowButton());
    runFor(0.3f);
    ASSERT_TRUE(palette->isEnabled());
    EXPECT_EQ(manager()->getCurrentType(), craft::tutorial::ADD_OBJECT);
    // Calls the tab's handler directly, so the genre stays at SHAPES because the handler ignores
    // the tap and not because a touch missed.
    palette->getGenreSelector()->getTabs().at(1)->onTappedGenre(nullptr);
    EXPECT_EQ(palette->getAddInfo().genre, craft::genre::SHAPES) << "the tabs do not react";

    // Only the box entry is taken; it goes into the centre target.
    const auto cell = [palette](int index) {
        return palette->getTableView()->getContainer()->convertToWorldSpace(
            Vec2(ObjectSelector::CELL_SIZE * (static_cast<float>(index) + 0.5f), ObjectSelector::CELL_SIZE / 2.0f));
    };
    drag(cell(0), targetCentre(), 3);
    EXPECT_EQ(editor->getMediator()->getManagedObjectsCount(), 0) << "not the circle";
    // The next drag has to begin on an open palette, whatever the first one did to it.
    palette->setEnabled(true);
    runFor(0.3f);
    drag(cell(2), targetCentre(), 3);
    runFor(0.3f);
    ASSERT_EQ(editor->getMediator()->getManagedObjectsCount(), 1);
    EXPECT_EQ(manager()->getCurrentType(), craft::tutorial::MOVE_OBJECT);
    // One object is managed by now, so this either becomes that object or stays null because the
    // wrong kind was added.
    platform::Node* box = nullptr;
    for (platform::Node* node : editor->getMediator()->getManagedObjects()) {
        if (static_cast<IObjectInfo*>(dynamic_cast<IObjectInfo*>(node))->getType() == object::BOX) {
            box = node;
        }
    }
    ASSERT_NE(box, nullptr);

    // Out of the lower target the box jumps back to the centre.
    drag(worldOf(box), Vec2(300.0f, 450.0f), 3);
    EXPECT_EQ(box->getPosition(), Vec2(568.0f, 320.0f));
    EXPECT_FALSE(manager()->isMoveTutorialFinished());
    // The target is asked for anew: the same call gave the centre for the drop from the palette
    // and gives the lower target in this step.
    drag(worldOf(box), targetCentre(), 3);
    EXPECT_TRUE(manager()->isMoveTutorialFinished());
    EXPECT_EQ(manager()->getObjectMoveArea(), nullptr);
    EXPECT_NE(manager()->getTutorialCursor(), nullptr) << "the hint at the test-play button";
    auto* play =
        static_cast<platform::MenuItem*>(editor->getCraftMenuLayer()->getMenu()->getChildByTag(CraftMenuLayer::PLAY));
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->isEnabled());
    // The button with tag 0 stays off, while the play button beside it has been turned on.
    EXPECT_FALSE(
        static_cast<platform::MenuItem*>(editor->getCraftMenuLayer()->getMenu()->getChildByTag(0))->isEnabled());
    drag(worldOf(box), Vec2(300.0f, 450.0f), 3);
    // Compares with the point where the drag ended, which is where a box that followed the finger
    // would be.
    EXPECT_NE(box->getPosition(), Vec2(300.0f, 450.0f)) << "the handle takes no more touches";

    press(play);
    // The hint goes away with the press itself, before the test play has opened.
    EXPECT_EQ(manager()->getTutorialCursor(), nullptr);
    runFor(0.2f);
    auto* testPlay = running<CraftGameScene>();
    ASSERT_NE(testPlay, nullptr);

    // The drawing hint until the first line; back does nothing; a clear asks to publish.
    EXPECT_NE(manager()->getFeather(), nullptr);
    // The level's events are sent by hand in place of a drawn line and a real clear, so the test
    // does not depend on the physics.
    testPlay->getLevel()->getEventListener()->onLevelStarted();
    EXPECT_EQ(manager()->getFeather(), nullptr);
    pressBack();
    runFor(0.3f);
    ASSERT_EQ(running<CraftGameScene>(), testPlay);
    testPlay->getLevel()->getEventListener()->onLevelFinished(true);
    // The popup does not come at once after the clear, hence the long wait.
    runFor(3.0f);
    auto* publish = topPopup<CraftPublishConfirmPopup>();
    ASSERT_NE(publish, nullptr);
    EXPECT_NE(publish->getTutorialCursor(), nullptr) << "pointing at DENY";
    press(publish->getAllowButton());
    // The same popup still on top shows that ALLOW did nothing.
    EXPECT_EQ(topPopup<CraftPublishConfirmPopup>(), publish) << "only DENY works";
    press(publish->getDenyButton());
    runFor(0.5f);
    ASSERT_NE(running<EditorScene>(), nullptr);
    EXPECT_NE(topPopup<HandlingCraftPopup>(), nullptr);
    EXPECT_TRUE(finished());
    // The whole run, a cleared test play included, has sent no save request to the service.
    EXPECT_TRUE(saves().empty());
}

} // namespace
