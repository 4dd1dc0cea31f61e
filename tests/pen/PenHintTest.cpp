/*
 * Checks how a locked pen category tells the player what opens it. A table keyed by pen type gives
 * a picture and a label; the hint node sets them side by side, the frame surrounds the node, and
 * the popup shows the frame below a greyed thumbnail. Categories without a table entry get neither
 * node nor frame, and their popup opens without one. The tests follow this path from table to
 * popup, checking texts first and positions after.
 */
#include "pen/hint/PenHintFrame.h"
#include "pen/hint/PenHintNode.h"
#include "pen/hint/PenHintPopup.h"

#include "app/common/SpriteFrameManager.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"
#include "tests/pen/PenShopFixture.h"

#include <gtest/gtest.h>

namespace {

// Relies on the order of a hint node's children: the picture is child 0 and the label child 1.
// Reordering them makes these casts give null.
class PenHintTest : public PenShopFixture {
protected:
    static platform::Sprite* pictureOf(platform::Node* node)
    {
        return dynamic_cast<platform::Sprite*>(node->getChildren().at(0));
    }
    static platform::Label* labelOf(platform::Node* node)
    {
        return dynamic_cast<platform::Label*>(node->getChildren().at(1));
    }
};

TEST_F(PenHintTest, TheTableHoldsEachHintByPenType)
{
    struct Case {
        int category;
        const char* frame;
        const char* label;
    };
    // The bytes \xC3\x97 are the multiplication sign in UTF-8. The space after them also ends the
    // hex escape, which would otherwise swallow the digits that follow.
    const Case cases[] = {
        {1, "open_clear.png", "1 ~ 12"},
        {2, "open_clear.png", "1 ~ 12"},
        {3, "open_clear.png", "13 ~ 24"},
        {4, "open_clear.png", "25 ~ 36"},
        {5, "open_clear.png", "37 ~ 48"},
        {6, "open_clear.png", "49 ~ 60"},
        {7, "open_clear.png", "61 ~ 72"},
        {8, "open_clear.png", "73 ~ 84"},
        {9, "open_clear.png", "85 ~ 96"},
        {10, "open_clear.png", "97 ~ 108"},
        {11, "open_clear.png", "109 ~ 120"},
        {12, "open_clear.png", "1 ~ 100"},
        {13, "open_clear.png", "101 ~ 200"},
        {14, "open_clear.png", "201 ~ 300"},
        {16, "open_clear.png", "301 ~ 400"},
        {50, "open_clear.png", "401 ~ 500"},
        {17, "share_android.png", "\xC3\x97 10"},
        {18, "open_video.png", "\xC3\x97 10"},
        {19, "open_pen.png", "\xC3\x97 7"},
        {20, "open_retry.png", "\xC3\x97 100"},
        {21, "clear_top.png", "\xC3\x97 5"},
        {22, "pen_open_hint.png", ""},
        {23, "open_pen.png", "\xC3\x97 15"},
        {24, "over200_watch.png", "\xC3\x97 20"},
        {25, "over200_3times.png", ""},
        {26, "over200_share_android.png", "\xC3\x97 5 / day"},
        // Outside the catalogue's indexes the hint is that of pen type 0.
        {0, "open_clear.png", "1 ~ 12"},
        {72, "open_clear.png", "1 ~ 12"},
    };
    // One entry for each case below except the last two, which fall back to pen type 0: 28 cases
    // less 2. A new hint therefore needs both a new case and a new count.
    EXPECT_EQ(penHintTable.size(), 26u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // The table is keyed by pen type, not by category index, and the two numberings differ, so
        // the index is converted first.
        const auto entry = penHintTable.find(categoryIndexToPenType(c.category));
        ASSERT_NE(entry, penHintTable.end());
        // The entry's first text passes through frameName to become the sprite frame's name; the
        // second is shown as it stands.
        EXPECT_EQ(PenHintNode::frameName(entry->second[0]), c.frame);
        EXPECT_EQ(entry->second[1], c.label);
        PenHintNode* node = PenHintNode::create(PenFactory::getCategoryData(c.category));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(labelOf(node)->getString(), c.label);
        PenHintFrame* frame = PenHintFrame::create(PenFactory::getCategoryData(c.category));
        ASSERT_NE(frame, nullptr);
        // The frame takes its width from the hint inside it: a hint 150 wide gives a frame 250
        // wide. The height is fixed.
        EXPECT_FLOAT_EQ(frame->getContentSize().width,
                        frame->getPenHintNode(PenFactory::getCategoryData(c.category))->getContentSize().width +
                            100.0f);
        EXPECT_FLOAT_EQ(frame->getContentSize().height, 70.0f);
    }
    // Categories 42 to 45 have the swapped pen types 43, 44, 41 and 42, none with a hint.
    for (int category : {15, 27, 41, 42, 43, 44, 45, 49, 51, 60, 71}) {
        SCOPED_TRACE(category);
        // A category without a hint gives null from both classes rather than an empty node, so
        // callers have to check the result.
        EXPECT_EQ(PenHintNode::create(PenFactory::getCategoryData(category)), nullptr);
        EXPECT_EQ(PenHintFrame::create(PenFactory::getCategoryData(category)), nullptr);
    }
}

TEST_F(PenHintTest, PictureAndFigureStandSideBySideAndFourHintsStandFurtherRight)
{
    // The gap is the space between picture and label; the shift moves both to the right.
    struct Case {
        int category;
        float gap;
        float shift;
    };
    for (const Case& c : {Case {3, 4.0f, 0.0f}, Case {24, 0.0f, 20.0f}, Case {26, 4.0f, 20.0f}, Case {22, 0.0f, 20.0f},
                          Case {25, 0.0f, 20.0f}}) {
        SCOPED_TRACE(c.category);
        PenHintNode* node = PenHintNode::create(PenFactory::getCategoryData(c.category));
        ASSERT_NE(node, nullptr);
        platform::Sprite* picture = pictureOf(node);
        platform::Label* label = labelOf(node);
        const float pictureWidth = picture->getContentSize().width;
        // The width depends on neither gap nor shift. A picture 40 wide with a label 60 wide gives
        // 122 in all five cases.
        EXPECT_FLOAT_EQ(node->getContentSize().width, pictureWidth + label->getContentSize().width + 22.0f);
        EXPECT_FLOAT_EQ(node->getContentSize().height, label->getContentSize().height);
        // Positions are those of the centres, so half the width is taken off to get the left edge.
        EXPECT_FLOAT_EQ(picture->getPositionX() - pictureWidth / 2.0f, c.shift) << "the picture's left edge";
        // With a picture 40 wide the label starts at 44 for category 3, at 60 for category 24 and
        // at 64 for category 26.
        EXPECT_FLOAT_EQ(label->getPositionX() - label->getContentSize().width / 2.0f, c.shift + pictureWidth + c.gap)
            << "the label's left edge";
        EXPECT_FLOAT_EQ(label->getPositionY(), picture->getPositionY());
    }
}

TEST_F(PenHintTest, ThePopupGreysTheThumbnailUnderALockAndFramesTheHintWhenThereIsOne)
{
    struct Case {
        int category;
        bool framed;
    };
    for (const Case& c : {Case {3, true}, Case {15, false}}) {
        SCOPED_TRACE(c.category);
        // The category's thumbnail frames are added before the popup is created and removed at the
        // end of the same case, so neither case leans on frames left by the other.
        SpriteFrameManager::getInstance()->addThumbSpriteFrames(c.category);
        PenHintPopup* popup = PenHintPopup::create(c.category, nullptr);
        ASSERT_NE(popup, nullptr);
        platform::Sprite* thumbnail = nullptr;
        PenHintFrame* frame = nullptr;
        // The popup has no getters for these parts, so they are found by kind. The hint frame is
        // tried first so that it can't be mistaken for the thumbnail, which is recognised as a
        // sprite with exactly one child, the lock.
        for (platform::Node* child : popup->getCard()->getChildren()) {
            if (auto* found = dynamic_cast<PenHintFrame*>(child)) {
                frame = found;
            } else if (auto* sprite = dynamic_cast<platform::Sprite*>(child);
                       sprite != nullptr && sprite->getChildrenCount() == 1) {
                thumbnail = sprite;
            }
        }
        ASSERT_NE(thumbnail, nullptr);
        // An opacity of 100 out of 255 is the grey look of a locked pen; the carousel of owned
        // pens shows its thumbnails at 255.
        EXPECT_EQ(thumbnail->getOpacity(), 100);
        const platform::Node* lock = thumbnail->getChildren().at(0);
        EXPECT_FLOAT_EQ(lock->getScale(), 0.8f);
        EXPECT_FLOAT_EQ(lock->getPositionX(), thumbnail->getContentSize().width / 2.0f);
        // Category 3 has a hint and category 15 has none, so the popup itself is created either
        // way and just the frame is left out.
        EXPECT_EQ(frame != nullptr, c.framed);
        if (frame != nullptr) {
            EXPECT_FLOAT_EQ(frame->getPositionY(), 20.0f) << "its bottom 20 above the card's";
            EXPECT_FLOAT_EQ(frame->getPositionX(), popup->getCard()->getContentSize().width / 2.0f);
        }
        SpriteFrameManager::getInstance()->removeThumbSpriteFrames(c.category);
    }
    EXPECT_EQ(PenHintPopup::create(999, nullptr), nullptr) << "no record, no popup";
}

} // namespace
