/*
 * Exercises the path of a stage picture from file name to rendered texture, saved file and
 * reloaded sprite. The level, the red marker and the pixel helpers come from StageImageFixture,
 * which the alias turns into this suite. Pixel checks tell the two kinds of picture apart: the
 * saved one has opaque paper behind the level, the card one a transparent ground.
 */
#include "game/scene/ImageUtil.h"
#include "game/scene/StageImageNode.h"
#include "tests/game/scene/StageImageFixture.h"

#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/FileUtils.h"

#include <filesystem>

namespace {

using ImageUtilTest = StageImageFixture;

} // namespace

TEST_F(ImageUtilTest, NamesCountAreaAndStageFromOne)
{
    // The indices passed in start at 0, so area 0, stage 11 reads as area 1, stage 12.
    EXPECT_EQ(ImageUtil::getClearImageName({0, 11}), "cleared_area_1_stage_12.png");
    EXPECT_EQ(ImageUtil::getClearImageName({42, 0}), "cleared_area_43_stage_1.png");
    // Unlike the area index, the festival number goes in unchanged: 7 stays 7.
    EXPECT_EQ(ImageUtil::getFestivalClearImageName(7, "ab-12_c"), "cleared_festival_7_stage_ab-12_c.png");
    // Dots and both kinds of slash each become an underscore, so the id cannot add a folder to the
    // path. The leading "../" gives three, after the one that follows "stage".
    EXPECT_EQ(ImageUtil::getFestivalClearImageName(7, "../x/y\\z"), "cleared_festival_7_stage____x_y_z.png");
    EXPECT_EQ(ImageUtil::getRecentClearImageName(), (writableDir / "clearImage.png").string());
    EXPECT_EQ(ImageUtil::getRecentShareImageName(), (writableDir / "shareImage.png").string());
}

TEST_F(ImageUtilTest, TheClearImageIsWrittenAndReloadedBeforeTheCallback)
{
    EXPECT_EQ(ImageUtil::createAntialiasedImage(ImageUtil::getRecentClearImageName()), nullptr);
    std::string written;
    bool fileThere = false;
    ImageUtil::saveStageClearShareImage(level, GraphPaper::Type(0),
                                        [&](platform::RenderTexture* texture, const std::string& path) {
                                            EXPECT_NE(texture, nullptr);
                                            written = path;
                                            // Looked up inside the callback, because a check after
                                            // the loop would not prove that the file came first.
                                            fileThere = std::filesystem::exists(path);
                                        });
    // The callback may come some frames after the call. The loop ends once a path arrives, and
    // after three frames without one the assertion below fails on the empty string.
    for (int frame = 0; frame < 3 && written.empty(); ++frame) {
        runFrames(1);
    }
    ASSERT_EQ(written, ImageUtil::getRecentClearImageName());
    EXPECT_TRUE(fileThere);

    platform::Sprite* reloaded = ImageUtil::createAntialiasedImage(written);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->getContentSize(), platform::Size(1136.0f, 640.0f));
    // Half of 1136 by 640, so the centred sprite covers the holder exactly and the marker keeps
    // its coordinates.
    reloaded->setPosition(568.0f, 320.0f);
    platform::Node* holder = platform::Node::create();
    holder->setContentSize(platform::Size(1136.0f, 640.0f));
    holder->addChild(reloaded);
    platform::Image* image = capture(holder, "clear_image_reloaded");
    EXPECT_TRUE(isMarkerRed(pixel(image, static_cast<int>(MARKER_X + 5), static_cast<int>(MARKER_Y + 5))));
    // The paper fills the rest: nothing is left transparent.
    EXPECT_EQ(pixel(image, 600, 300).a, 255);
}

TEST_F(ImageUtilTest, AStageWithoutSavedImageHasNone)
{
    EXPECT_EQ(ImageUtil::createClearImage({0, 0}), nullptr);
    EXPECT_EQ(ImageUtil::createFestivalClearImage(1, "x"), nullptr);
}

TEST_F(ImageUtilTest, TheCardPictureHasTheLevelOnATransparentGroundEvenFromAPictureOnPaper)
{
    StageImageNode* picture = StageImageNode::create(level);
    ASSERT_NE(picture, nullptr);
    picture->setGraphPaper(GraphPaper::Type(0));
    platform::RenderTexture* texture = ImageUtil::createImageRenderTexture(picture, level);
    ASSERT_NE(texture, nullptr);
    platform::Image* image = texture->captureImage();
    ASSERT_EQ(image->getWidth(), 1136);
    ASSERT_EQ(image->getHeight(), 640);
    EXPECT_TRUE(isMarkerRed(pixel(image, static_cast<int>(MARKER_X + 5), static_cast<int>(MARKER_Y + 5))));
    // The same pixel has alpha 255 in the saved clear image; 0 here shows that the paper set above
    // was left out.
    EXPECT_EQ(pixel(image, 600, 300).a, 0);
}
