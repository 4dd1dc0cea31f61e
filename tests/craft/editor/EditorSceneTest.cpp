/*
 * Drives the editor with fingers on a 1136 x 640 screen and reads the result from the level's
 * nodes, the object counter and the popups. Each test opens a stage, from a template or from a
 * short text built here, and then drags, pinches or drops objects. Touches are handed to the view
 * and take effect together with the frames run after them, so the order of touch and frame is part
 * of each gesture. Longer waits let the palette, the popups and flying objects come to rest.
 */
#include "tests/craft/editor/EditorFixture.h"

#include "app/popup/ErrorPopup.h"
#include "craft/editor/CraftMenuLayer.h"
#include "craft/editor/CraftRemainObjectNode.h"
#include "craft/editor/CraftTemplateStructures.h"
#include "craft/editor/EditHandle.h"
#include "craft/editor/GenreSelector.h"
#include "craft/editor/ObjectSelector.h"
#include "craft/editor/StageMakeMediator.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftObjectLockedPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftSaveRetryPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/object/Box.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/text/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "select/LevelSelectScene.h"
#include "ui/DustBox.h"
#include "ui/menu/Button.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::TouchPhase;
using platform::Vec2;

namespace {

// Appended to each stage built here. Both balls lie at a height of 500, clear of the box that most
// tests put at (568, 320).
constexpr const char* BALLS = R"({"type":12,"position":[200,500]},{"type":13,"position":[900,500]})";

std::string stageOf(const std::string& objects)
{
    // The comma is written only when there are objects before the balls, so an empty argument
    // still gives a valid list.
    return "[" + objects + (objects.empty() ? "" : ",") + BALLS + "]";
}

std::string boxAt(float x, float y, float side = 150.0f, int type = 0)
{
    // Writes whole numbers, cutting off decimals. boxAt(568, 320) gives type 0, position
    // [568,320], size [150,150] and rotation 0. With type 8 the same text makes a dynamic box.
    return R"({"type":)" + std::to_string(type) + R"(,"position":[)" + std::to_string(static_cast<int>(x)) + "," +
        std::to_string(static_cast<int>(y)) + R"(],"size":[)" + std::to_string(static_cast<int>(side)) + "," +
        std::to_string(static_cast<int>(side)) + R"(],"rotation":0})";
}

// Shared gestures and lookups. Nodes found through them belong to the level, so a test that looks
// at one after its removal has to retain it first.
class EditorSceneTest : public editor_test::EditorFixture {
protected:
    // The placed objects of a kind, in the level's child order.
    static std::vector<platform::Node*> objectsOf(EditorScene* editor, object::Type type)
    {
        std::vector<platform::Node*> found;
        for (platform::Node* child : editor->getLevel()->getChildren()) {
            // Gives null for children of the level that are no stage objects, which are left out.
            const auto* object = dynamic_cast<IObjectInfo*>(child);
            if (object != nullptr && object->getType() == type) {
                found.push_back(child);
            }
        }
        return found;
    }

    static std::string counterText(EditorScene* editor)
    {
        return editor->getRemainObjectNode()->getLabel()->getString();
    }

    // Positions are relative to the parent, touches are in world points. Drags that start on an
    // object need this conversion.
    static Vec2 worldOf(platform::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    void openPalette(EditorScene* editor)
    {
        ObjectSelector* palette = editor->getObjectSelector();
        press(palette->getShowButton());
        // The palette needs this time to open. Its entries can be touched only when it is enabled.
        runFor(0.3f);
        ASSERT_TRUE(palette->isEnabled());
    }

    // Drags the entry of the genre shown out of the palette to the point.
    void dragOut(EditorScene* editor, int index, const Vec2& to)
    {
        ObjectSelector* palette = editor->getObjectSelector();
        // The middle of the entry: index 2 lies 2.5 cells from the left edge of the container.
        // Going through the container takes its scrolling into account.
        const Vec2 cell = palette->getTableView()->getContainer()->convertToWorldSpace(
            Vec2(ObjectSelector::CELL_SIZE * (static_cast<float>(index) + 0.5f), ObjectSelector::CELL_SIZE / 2.0f));
        touch(TouchPhase::BEGAN, cell);
        runFrames(1);
        // The short way upwards takes the entry out of the palette before the long move to the
        // target. The finger is still down at the end, and the caller has to lift it or drag on.
        touch(TouchPhase::MOVED, cell + Vec2(0.0f, 20.0f));
        runFrames(1);
        touch(TouchPhase::MOVED, to);
        runFrames(1);
    }

    // Two fingers on the object, the second one moved to the point, both lifted.
    void pinch(const Vec2& first, const Vec2& second, const Vec2& secondTo)
    {
        // The first finger stays where it is, so the line from it to the second one alone sets the
        // turn and the stretch.
        touch(TouchPhase::BEGAN, first);
        touch(TouchPhase::BEGAN, second, 1);
        runFrames(1);
        touch(TouchPhase::MOVED, secondTo, 1);
        runFrames(1);
        // The second finger goes up where it was moved to. Lifting it elsewhere would be one more
        // movement.
        touch(TouchPhase::ENDED, secondTo, 1);
        touch(TouchPhase::ENDED, first);
        runFrames(1);
    }

    void pressBack()
    {
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), true);
        view->handleKey(static_cast<int>(platform::EventKeyboard::KeyCode::KEY_BACK), false);
        runFrames(1);
    }
};

TEST_F(EditorSceneTest, APaletteDropShowsTheBoxAtIconSizeGrowsItAndCountsIt)
{
    EditorScene* editor = openEditor(craftTemplateStructures()[0]);
    ASSERT_NE(editor, nullptr);
    // The number of objects is of use only while adding some, so it is hidden until the palette or
    // duplication is on.
    EXPECT_FALSE(editor->getRemainObjectNode()->isVisible());
    openPalette(editor);
    EXPECT_TRUE(editor->getRemainObjectNode()->isVisible());
    // Entry 2 of the first genre is the box. The finger is not yet lifted, so the box is caught at
    // the start of its growth.
    dragOut(editor, 2, Vec2(600.6f, 400.7f));
    const std::vector<platform::Node*> boxes = objectsOf(editor, object::BOX);
    ASSERT_EQ(boxes.size(), 1u);
    // The tolerance leaves room for the growth that the frames run so far have brought.
    EXPECT_NEAR(boxes[0]->getScaleX(), 0.8f, 0.05f);
    EXPECT_EQ(boxes[0]->getPosition(), Vec2(600.0f, 400.0f));
    // The new box is in the hand of the finger that drew it out, without a second touch.
    EXPECT_EQ(editor->getEditHandle()->getHandlingObject(), boxes[0]);
    // The same finger drags it on, to floored positions.
    touch(TouchPhase::MOVED, Vec2(650.9f, 380.2f));
    // Enough time for the box to reach full size while it is still held.
    runFor(0.2f);
    EXPECT_FLOAT_EQ(boxes[0]->getScaleX(), 1.0f);
    // It keeps the finger's offset inside it: (650.9, 380.2) + (-0.6, -0.7), floored.
    EXPECT_EQ(boxes[0]->getPosition(), Vec2(650.0f, 379.0f));
    // It counts as placed even before the finger is lifted.
    EXPECT_EQ(counterText(editor), "1 / 100");
    touch(TouchPhase::ENDED, Vec2(650.9f, 380.2f));
    runFor(0.3f);
    EXPECT_TRUE(editor->getObjectSelector()->isEnabled()) << "the palette opens again after a drop";
}

TEST_F(EditorSceneTest, TwoFingersTurnWithTheSnapAndStretchAlongTheirAxis)
{
    EditorScene* editor = openEditor(stageOf(boxAt(568, 320)));
    ASSERT_NE(editor, nullptr);
    platform::Node* box = objectsOf(editor, object::BOX).at(0);
    const Vec2 centre(568.0f, 320.0f);
    struct Turn {
        float degrees;
        float rotation;
    };
    // Angles within less than 3 degrees of a multiple of 45 jump to it: 43.5 becomes 45 and -2
    // becomes 0, but 42.0, exactly 3 away, stays. Other angles are floored to tenths, so 12.34
    // gives 12.3 and -12.34 gives -12.4.
    const Turn turns[] = {{43.5f, 45.0f},  {42.0f, 42.0f},    {41.9f, 41.9f},
                          {12.34f, 12.3f}, {-12.34f, -12.4f}, {-2.0f, 0.0f}};
    for (const Turn& turn : turns) {
        // Each turn starts from the same place, since the pinch before has turned the box and may
        // have moved it.
        box->setRotation(0.0f);
        box->setPosition(centre);
        // The sign changes because a node's rotation counts clockwise while the angle of cosine
        // and sine runs the other way with y pointing up.
        const float radians = -turn.degrees * 3.14159265f / 180.0f;
        // The second finger moves on a circle of 100 units around the first, their distance at the
        // start. That leaves only a turn and no stretch.
        pinch(centre - Vec2(50.0f, 0.0f), centre + Vec2(50.0f, 0.0f),
              centre - Vec2(50.0f, 0.0f) + Vec2(100.0f * std::cos(radians), 100.0f * std::sin(radians)));
        EXPECT_NEAR(box->getRotation(), turn.rotation, 1e-4f) << turn.degrees;
    }
    struct Stretch {
        float rotation;
        const char* size;
    };
    // The fingers go from 100 to 150 units apart, a factor of 1.5, so 150 becomes 225. They lie on
    // a horizontal line: without rotation that is the box's width, and after 90 degrees it is its
    // height.
    for (const Stretch& stretch : {Stretch {0.0f, "[225,150]"}, Stretch {90.0f, "[150,225]"}}) {
        box->setRotation(stretch.rotation);
        box->setScale(1.0f);
        box->setPosition(centre);
        pinch(centre - Vec2(50.0f, 0.0f), centre + Vec2(50.0f, 0.0f), centre + Vec2(100.0f, 0.0f));
        // The size is read from the text that would be saved, which shows that the stretch ends up
        // in the stage's size.
        EXPECT_NE(entryOf(box).find(std::string("\"size\":") + stretch.size), std::string::npos) << entryOf(box);
        EXPECT_FLOAT_EQ(box->getRotation(), stretch.rotation);
    }
}

TEST_F(EditorSceneTest, FingersTooCloseOrAThirdFingerChangeNothing)
{
    EditorScene* editor = openEditor(stageOf(boxAt(568, 320)));
    ASSERT_NE(editor, nullptr);
    platform::Node* box = objectsOf(editor, object::BOX).at(0);
    // The two fingers that hold the box stay still, so a change could only come from the third
    // one.
    touch(TouchPhase::BEGAN, Vec2(540.0f, 320.0f));
    touch(TouchPhase::BEGAN, Vec2(600.0f, 320.0f), 1);
    runFrames(1);
    touch(TouchPhase::BEGAN, Vec2(568.0f, 350.0f), 2);
    touch(TouchPhase::MOVED, Vec2(700.0f, 100.0f), 2);
    runFrames(1);
    // The third finger is not taken into the handle's list, though it came down inside the box.
    EXPECT_EQ(editor->getEditHandle()->getTrackedTouchCount(), 2u);
    EXPECT_EQ(box->getPosition(), Vec2(568.0f, 320.0f));
    EXPECT_FLOAT_EQ(box->getScaleX(), 1.0f);
    touch(TouchPhase::ENDED, Vec2(700.0f, 100.0f), 2);
    // All fingers are lifted before the next gesture, which uses the same numbers 0 and 1 again.
    touch(TouchPhase::ENDED, Vec2(600.0f, 320.0f), 1);
    touch(TouchPhase::ENDED, Vec2(540.0f, 320.0f));
    runFrames(1);
    // Two fingers less than a unit apart: turning is fine, no stretch to nothing.
    pinch(Vec2(568.0f, 320.0f), Vec2(568.5f, 320.0f), Vec2(568.0f, 320.0f));
    EXPECT_FLOAT_EQ(box->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(box->getScaleY(), 1.0f);
}

TEST_F(EditorSceneTest, TheDustBoxTakesABoxButNeverABall)
{
    EditorScene* editor = openEditor(stageOf(boxAt(568, 320)));
    ASSERT_NE(editor, nullptr);
    CraftMenuLayer* menu = editor->getCraftMenuLayer();
    DustBox* dust = menu->getDustBox();
    // The box is given in the menu's coordinates, so both points beside it pass through the menu
    // to become world points.
    const platform::Rect dustBox = dust->getBoundingBox();
    // The points lie 40 and 60 units left of the dust box. Its reach ends between them: the nearer
    // one opens it, the farther one does not.
    const Vec2 nearBox = menu->convertToWorldSpace(Vec2(dustBox.getMinX() - 40.0f, dustBox.getMidY()));
    const Vec2 awayBox = menu->convertToWorldSpace(Vec2(dustBox.getMinX() - 60.0f, dustBox.getMidY()));

    platform::Node* ball = objectsOf(editor, object::BLUE_BALL).at(0);
    drag(worldOf(ball), nearBox);
    runFor(0.3f);
    // A stage needs both balls, so one dropped in reach of the dust box stays in the level.
    EXPECT_EQ(ball->getParent(), editor->getLevel());

    platform::Node* box = objectsOf(editor, object::BOX).at(0);
    // Removal from its parent may free the node, and the test still reads it afterwards. The
    // release at the end gives this hold back.
    box->retain();
    touch(TouchPhase::BEGAN, Vec2(568.0f, 320.0f));
    runFrames(1);
    touch(TouchPhase::MOVED, awayBox);
    runFrames(1);
    EXPECT_FALSE(dust->isOpen());
    touch(TouchPhase::MOVED, nearBox);
    runFrames(1);
    EXPECT_TRUE(dust->isOpen());
    touch(TouchPhase::ENDED, nearBox);
    runFrames(1);
    EXPECT_FALSE(dust->isOpen());
    EXPECT_NE(box->getParent(), nullptr) << "it flies in first";
    // The box is out of the stage at once and only its picture flies on, so a save during the
    // flight would not contain it.
    EXPECT_EQ(LevelLoader::getInstance()->getJson(editor->getLevel()).find(R"("type":0,)"), std::string::npos)
        << "the stage no longer holds it while it flies";
    EXPECT_EQ(editor->getMediator()->getManagedObjectsCount(), 0);
    // Halfway through the flight it is halfway into the dust box, as drawn.
    runFrames(6);
    const Vec2 into = menu->convertToWorldSpace(Vec2(dustBox.getMidX(), dustBox.getMidY()));
    // Halfway means the mean of the drop point and the middle of the dust box. The world position
    // is compared because the box may have another parent during its flight.
    EXPECT_NEAR(worldOf(box).x, (nearBox.x + into.x) / 2.0f, 2.0f);
    EXPECT_NEAR(worldOf(box).y, (nearBox.y + into.y) / 2.0f, 2.0f);
    runFor(0.25f);
    EXPECT_EQ(box->getParent(), nullptr);
    // The flight also shrinks it, down to nothing at its end.
    EXPECT_NEAR(box->getScaleX(), 0.0f, 1e-3f);
    box->release();
}

TEST_F(EditorSceneTest, OutsideTheFrameAStaticObjectVanishesADynamicOneStaysAndBallsComeBackInside)
{
    // Small boxes, 20 wide. One at x = 12 reaches to 22 and counts as outside the frame, and one
    // at x = 20 reaches to 30.
    EditorScene* editor = openEditor(stageOf(boxAt(300, 320, 20) + "," + boxAt(400, 320, 20, 8)));
    ASSERT_NE(editor, nullptr);
    platform::Node* still = objectsOf(editor, object::BOX).at(0);
    platform::Node* falling = objectsOf(editor, object::DYNAMIC_BOX).at(0);
    drag(Vec2(300.0f, 320.0f), Vec2(12.0f, 320.0f));
    // Looked at right after the drag, without waiting, so the box goes at once.
    EXPECT_EQ(objectsOf(editor, object::BOX).size(), 0u) << "no flight into the dust box";
    drag(Vec2(400.0f, 320.0f), Vec2(12.0f, 320.0f));
    EXPECT_EQ(falling->getParent(), editor->getLevel());
    // The vanished box is taken out of the count and the dynamic one remains in it.
    EXPECT_EQ(editor->getMediator()->getManagedObjectsCount(), 1);
    (void)still;
    // One that still touches the frame stays.
    drag(Vec2(12.0f, 320.0f), Vec2(20.0f, 320.0f));
    drag(Vec2(20.0f, 320.0f), Vec2(20.0f, 320.0f));
    EXPECT_EQ(falling->getParent(), editor->getLevel());

    platform::Node* ball = objectsOf(editor, object::PINK_BALL).at(0);
    drag(worldOf(ball), Vec2(1130.0f, 635.0f));
    const platform::Size size = ball->getContentSize();
    // At (1130, 635) part of the ball would hang over the corner. It is pushed back until its
    // edges meet the frame, half its size from 1136 and from 640.
    EXPECT_FLOAT_EQ(ball->getPositionX(), 1136.0f - size.width / 2.0f);
    EXPECT_FLOAT_EQ(ball->getPositionY(), 640.0f - size.height / 2.0f);
}

TEST_F(EditorSceneTest, DuplicationLeavesACopyButNeverOfABall)
{
    EditorScene* editor = openEditor(stageOf(boxAt(568, 320)));
    ASSERT_NE(editor, nullptr);
    // The switch is worked directly rather than by a tap, and has to reach the editor as its mode.
    editor->getCraftMenuLayer()->getDuplicationToggle()->switchState();
    EXPECT_TRUE(editor->isDuplicationMode());
    EXPECT_TRUE(editor->getRemainObjectNode()->isVisible());
    platform::Node* box = objectsOf(editor, object::BOX).at(0);
    drag(Vec2(568.0f, 320.0f), Vec2(700.0f, 200.0f));
    const std::vector<platform::Node*> boxes = objectsOf(editor, object::BOX);
    ASSERT_EQ(boxes.size(), 2u);
    // The object in hand is the original, and the copy is left at the place where the drag began.
    EXPECT_EQ(box->getPosition(), Vec2(700.0f, 200.0f));
    // The order of the children is not relied on: the copy is the one that is not the known box.
    platform::Node* copy = boxes[0] == box ? boxes[1] : boxes[0];
    EXPECT_EQ(copy->getPosition(), Vec2(568.0f, 320.0f));
    EXPECT_EQ(counterText(editor), "2 / 100");
    platform::Node* ball = objectsOf(editor, object::BLUE_BALL).at(0);
    drag(worldOf(ball), Vec2(300.0f, 300.0f));
    // In the same mode a ball is simply moved. A second one of its colour must not come about.
    EXPECT_EQ(objectsOf(editor, object::BLUE_BALL).size(), 1u);
    EXPECT_EQ(ball->getPosition(), Vec2(300.0f, 300.0f));
    editor->getCraftMenuLayer()->getDuplicationToggle()->switchState();
    EXPECT_FALSE(editor->isDuplicationMode());
}

TEST_F(EditorSceneTest, AtTheLimitDropsAndCopiesAreRefusedButWallsAreStillReplaced)
{
    std::string objects;
    for (int i = 0; i < StageMakeMediator::OBJECT_LIMIT; ++i) {
        // Ten boxes to a row, 100 apart, rows 40 apart: number 37 is column 7 of row 3 and lies at
        // (800, 220). At 20 wide they do not touch each other.
        objects += (i > 0 ? "," : "") +
            boxAt(100.0f + static_cast<float>(i % 10) * 100.0f, 100.0f + static_cast<float>(i / 10) * 40.0f, 20);
    }
    EditorScene* editor = openEditor(stageOf(objects + R"(,{"type":14,"typeValue":0})"));
    ASSERT_NE(editor, nullptr);
    // The wall in the stage text does not count, so the limit is reached exactly.
    EXPECT_EQ(editor->getMediator()->getManagedObjectsCount(), 100);
    openPalette(editor);
    dragOut(editor, 2, Vec2(568.0f, 500.0f));
    touch(TouchPhase::ENDED, Vec2(568.0f, 500.0f));
    runFor(0.3f);
    auto* error = topPopup<ErrorPopup>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(objectsOf(editor, object::BOX).size(), 100u);
    // A refused drop does not open the palette again, unlike one that succeeds, and the button for
    // it is hidden as well.
    EXPECT_FALSE(editor->getObjectSelector()->isEnabled());
    EXPECT_FALSE(editor->getObjectSelector()->getShowButton()->isVisible());
    popups()->close(error);
    runFor(0.5f);

    // Opened from code for that reason: there is no button to press at this moment.
    editor->getObjectSelector()->setEnabled(true);
    runFor(0.3f);
    editor->getObjectSelector()->getGenreSelector()->getTabs().at(3)->onTappedGenre(nullptr);
    dragOut(editor, 4, Vec2(568.0f, 560.0f));
    touch(TouchPhase::ENDED, Vec2(568.0f, 560.0f));
    runFrames(1);
    // Walls are outside the limit, so the drop goes through with 100 objects in place. Afterwards
    // the stage has four of them, with no old ones left beside the new.
    EXPECT_EQ(objectsOf(editor, object::WALL).size(), 4u);

    editor->getCraftMenuLayer()->getDuplicationToggle()->switchState();
    // The point is the first box of the last row, number 90: row 9 gives 100 + 9 * 40 = 460. The
    // first popup was closed above, so the one found now belongs to this refused copy.
    drag(Vec2(100.0f, 460.0f), Vec2(150.0f, 300.0f));
    EXPECT_NE(topPopup<ErrorPopup>(), nullptr);
    EXPECT_EQ(objectsOf(editor, object::BOX).size(), 100u);
}

TEST_F(EditorSceneTest, LockedGimmicksAreDimmedNotDraggableAndNameTheirArea)
{
    EditorScene* editor = openEditor(craftTemplateStructures()[0]);
    ASSERT_NE(editor, nullptr);
    openPalette(editor);
    ObjectSelector* palette = editor->getObjectSelector();
    palette->getGenreSelector()->getTabs().at(2)->onTappedGenre(nullptr);
    runFrames(1);
    platform::TableView* table = palette->getTableView();
    // The area that opens each entry from 6 to 12. Entry 6 belongs to area 4 and entry 12 to area
    // 10.
    const int areas[] = {4, 6, 6, 8, 10, 10, 10};
    for (int index = 6; index <= 12; ++index) {
        // Scrolls the entry to the fifth place from the left, so that it is on the screen: for
        // entry 6 the table moves by two cells.
        table->setContentOffset(Vec2(-ObjectSelector::CELL_SIZE * static_cast<float>(index - 4), 0.0f));
        runFrames(1);
        const Vec2 cell = table->getContainer()->convertToWorldSpace(
            Vec2(ObjectSelector::CELL_SIZE * (static_cast<float>(index) + 0.5f), ObjectSelector::CELL_SIZE / 2.0f));
        EXPECT_EQ(table->cellAtIndex(index)->getChildren().at(0)->getChildren().size(), 2u) << "icon and lock";
        // Down and up on one point is a tap and not a drag, and for a locked entry it brings the
        // popup.
        touch(TouchPhase::BEGAN, cell);
        touch(TouchPhase::ENDED, cell);
        runFrames(1);
        auto* locked = topPopup<CraftObjectLockedPopup>();
        ASSERT_NE(locked, nullptr) << index;
        EXPECT_NE(locked->getConditionLabel()->getString().find(std::to_string(areas[index - 6])), std::string::npos)
            << index;
        popups()->close(locked);
        runFor(0.5f);
        // Dragging it out places nothing.
        touch(TouchPhase::BEGAN, cell);
        touch(TouchPhase::MOVED, cell + Vec2(0.0f, 300.0f));
        touch(TouchPhase::ENDED, cell + Vec2(0.0f, 300.0f));
        runFrames(1);
        EXPECT_EQ(editor->getMediator()->getManagedObjectsCount(), 0) << index;
        // Each pass has to find the palette open, whatever the drag before has done to it.
        palette->setEnabled(true);
        runFor(0.3f);
    }
}

} // namespace
