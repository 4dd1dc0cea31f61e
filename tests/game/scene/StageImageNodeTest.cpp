/*
 * Builds stage image nodes from a live level or from stage JSON and checks the sizes, the logo
 * positions and the rendered picture. The fixture's red marker, a 40-unit square at (100, 100) in
 * the level, shows where the level landed. Its pixels are read from a capture of the node alone.
 */
#include "game/scene/StageImageNode.h"
#include "tests/game/scene/StageImageFixture.h"

#include "platform/render/Sprite.h"
#include "ui/effect/RippleEffect.h"

using platform::Vec2;

namespace {

using StageImageNodeTest = StageImageFixture;

// Finds the picture by its z order, so other children don't matter. Null if no child has that
// order or the child is no sprite.
platform::Sprite* pictureOf(StageImageNode* node)
{
    for (platform::Node* child : node->getChildren()) {
        if (child->getLocalZOrder() == StageImageNode::Z_PICTURE) {
            return dynamic_cast<platform::Sprite*>(child);
        }
    }
    return nullptr;
}

} // namespace

TEST_F(StageImageNodeTest, ARaisedLevelIsCapturedInTheMiddleOfATallerPicture)
{
    // A lift of 64 makes the picture 640 + 2 * 64 = 768 tall. Centred at 320 it reaches from -64
    // to 704, so the marker, raised to 164 in the picture, is drawn at 100 again.
    level->setPosition(0.0f, 64.0f);
    StageImageNode* node = StageImageNode::create(level);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getContentSize(), platform::Size(1136.0f, 640.0f));
    platform::Sprite* picture = pictureOf(node);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), platform::Size(1136.0f, 768.0f));
    EXPECT_EQ(picture->getPosition(), Vec2(568.0f, 320.0f));

    // Rendered at the node's size the middle 640 rows remain: the marker stays where
    // it lies in the level, the 64 units of lift cut away below.
    platform::Image* image = capture(node, "stage_image_raised");
    const int inside = static_cast<int>(MARKER_X + MARKER_SIDE / 2);
    EXPECT_TRUE(isMarkerRed(pixel(image, inside, static_cast<int>(MARKER_Y + MARKER_SIDE / 2))));
    EXPECT_FALSE(isMarkerRed(pixel(image, inside, static_cast<int>(MARKER_Y - 10))));
    EXPECT_FALSE(isMarkerRed(pixel(image, inside, static_cast<int>(MARKER_Y + MARKER_SIDE + 10))));
}

TEST_F(StageImageNodeTest, TheCaptureIsFixedAndLeavesTheRippleAsItWas)
{
    StageImageNode* node = StageImageNode::create(level);
    ASSERT_NE(node, nullptr);
    if (level->getRipple() != nullptr) {
        EXPECT_TRUE(level->getRipple()->isVisible());
    }
    // The marker itself is gone now, so red in the node must come from the picture taken at
    // creation.
    level->removeAllChildren();
    platform::Image* image = capture(node, "stage_image_fixed");
    EXPECT_TRUE(isMarkerRed(pixel(image, static_cast<int>(MARKER_X + 5), static_cast<int>(MARKER_Y + 5))));
}

TEST_F(StageImageNodeTest, ACoverLogoSitsTwentyUnitsInFromTheTopLeftCorner)
{
    StageImageNode* node = StageImageNode::create(level);
    ASSERT_NE(node, nullptr);
    platform::Node* logo = platform::Node::create();
    logo->setContentSize(platform::Size(100.0f, 40.0f));
    logo->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The centre is half the logo further in than the margin: 20 + 100 / 2 = 70 across and 640 -
    // 20 - 40 / 2 = 600 up.
    const Vec2 centre = node->getLogoPosition(StageImageNode::SHARE_COVER, logo);
    EXPECT_EQ(centre, Vec2(70.0f, 600.0f));
    EXPECT_EQ(node->getLogoPosition(StageImageNode::GAME_LOGO, logo), Vec2(568.0f, 0.78f * 640.0f));
}

TEST_F(StageImageNodeTest, StageJsonIsPicturedAndBrokenJsonStillGivesThePlainStage)
{
    for (const std::string& json : {std::string(), std::string("{not json")}) {
        StageImageNode* node = StageImageNode::create(json);
        ASSERT_NE(node, nullptr) << json;
        EXPECT_EQ(node->getContentSize(), platform::Size(1136.0f, 640.0f));
        EXPECT_NE(pictureOf(node), nullptr);
    }
}
