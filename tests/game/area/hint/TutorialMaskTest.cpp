/*
 * Checks the dark mask that leaves a window open over a screen, and the cursors that point into
 * it. The mask is built from a rectangle given as x, y, width and height; its clipping node holds
 * the stencil for the window and the dark layer as its child. Cursors are children of the mask
 * itself, so the tests find them by type among its children. The last test takes the hint sheet
 * away first and reads the log instead.
 */
#include "game/area/hint/TutorialMask.h"

#include "platform/bridge/AndroidLog.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/support/ExpectedMissingFrame.h"
#include "tests/support/HeadlessDirectorFixture.h"
#include "ui/effect/Cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The window's frame and the cursor come with the build's widget and hint sheets.
class TutorialMaskTest : public HeadlessDirectorFixture {
protected:
    TutorialMaskTest() : HeadlessDirectorFixture(HeadlessSetUp {{"ui", "tutorial"}}) {}
};

TEST_F(TutorialMaskTest, StencilCoversTheWindowAndOpacityCascades)
{
    TutorialMask* mask = TutorialMask::create({100, 200, 300, 80});
    ASSERT_NE(mask, nullptr);
    scene->addChild(mask);
    platform::ClippingNode* clipping = mask->getClippingNode();
    ASSERT_NE(clipping, nullptr);
    EXPECT_TRUE(clipping->isInverted());
    platform::Node* stencil = clipping->getStencil();
    ASSERT_NE(stencil, nullptr);
    // The rectangle's last two numbers are sizes, so the far edges are 100 + 300 = 400 and 200 +
    // 80 = 280.
    const platform::Rect box = stencil->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 400.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 280.0f, 1e-3f);

    ASSERT_EQ(clipping->getChildrenCount(), 1u);
    platform::Node* dark = clipping->getChildren().at(0);
    // The displayed opacity is read because it includes what the parents pass down; the mask's own
    // change to 0 has to reach the dark layer through the clipping node.
    EXPECT_EQ(dark->getDisplayedOpacity(), TutorialMask::DARK_OPACITY);
    mask->setOpacity(0);
    EXPECT_EQ(dark->getDisplayedOpacity(), 0);

    // An empty rectangle still gives a mask with a stencil, just one of zero size.
    TutorialMask* closed = TutorialMask::create({0, 0, 0, 0});
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->getClippingNode()->getStencil()->getBoundingBox().size, platform::Size(0, 0));
}

TEST_F(TutorialMaskTest, EachCursorHangsFromItsPointAndTaps)
{
    TutorialMask* mask = TutorialMask::create({100, 200, 300, 80});
    scene->addChild(mask);
    mask->addCursor({250, 200}, 0.8f, 0.0f);
    mask->addCursor({500, 300}, 1.0f, 0.0f);
    std::vector<Cursor*> cursors;
    for (platform::Node* child : mask->getChildren()) {
        if (auto* cursor = dynamic_cast<Cursor*>(child)) {
            cursors.push_back(cursor);
        }
    }
    ASSERT_EQ(cursors.size(), 2u);
    // The box's top edge lies on the given point and its middle is in line with it, so the hand
    // hangs below. Its width shows that the second argument scales the cursor.
    const platform::Rect box = cursors[0]->getBoundingBox();
    EXPECT_NEAR(box.getMaxY(), 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 250.0f, 1e-3f);
    EXPECT_NEAR(box.size.width, cursors[0]->getContentSize().width * 0.8f, 1e-3f);
    for (Cursor* cursor : cursors) {
        // The two counts are added because the tap may be running on either part at this moment.
        EXPECT_GT(cursor->getHand()->getNumberOfRunningActions() + cursor->getTapMark()->getNumberOfRunningActions(),
                  0u);
    }
}

// A screen without the cursor's sheet shows no hand, and the log says which frame was missing.
TEST_F(TutorialMaskTest, AMissingCursorFrameIsLogged)
{
    // The fixture has already loaded this sheet, so it must go before addCursor looks for its
    // frames.
    platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(builtSheetPath("tutorial"));
    const ExpectedMissingFrame missingHand("cursor.png");
    const ExpectedMissingFrame missingTap("cursor_tap.png");
    // Clearing the log first means that a warning from earlier work cannot satisfy the search
    // below.
    platform::AndroidLog::getInstance().clear();
    TutorialMask* mask = TutorialMask::create({100, 200, 300, 80});
    scene->addChild(mask);
    mask->addCursor({250, 200}, 1.0f, 0.0f);
    for (platform::Node* child : mask->getChildren()) {
        EXPECT_EQ(dynamic_cast<Cursor*>(child), nullptr);
    }
    bool logged = false;
    for (const platform::AndroidLog::Line& line : platform::AndroidLog::getInstance().getLines()) {
        // The text "cursor.png" does not occur inside "cursor_tap.png", so a warning about the tap
        // mark alone would not count.
        logged = logged ||
            (line.priority == platform::AndroidLog::PRIORITY_WARN && line.text.find("cursor.png") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

} // namespace
