/*
 * Checks the size of the share image drawn for a list of stages, and the way it is saved. Creating
 * returns a render texture at once, while saving writes a file over the following frames and then
 * hands texture and path to a callback. An empty list gives no texture either way.
 */
#include "game/scene/ImageUtil.h"

#include "game/scene/StageData.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"
#include "tests/select/HubFixture.h"
#include "ui/LevelCard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using StageListShareImageTest = select_test::HubFixture;

TEST_F(StageListShareImageTest, CardsStandThreeToARowUnderTheCoverWithFortyAroundThem)
{
    const platform::Size card =
        LevelCard::create(StageData::create(stage::Information(0, 0)), LevelCard::Type(0))->getContentSize();
    platform::Sprite* cover = platform::Sprite::createWithSpriteFrameName(ImageUtil::STAGE_LIST_COVER);
    ASSERT_NE(cover, nullptr);
    const float coverHeight = cover->getContentSize().height;
    struct Case {
        int stages;
        int rows;
    };
    // The counts stand on both sides of a full row: 6 cards fill 2 rows, and the seventh opens a
    // third.
    for (const Case& c : {Case {1, 1}, Case {6, 2}, Case {7, 3}, Case {9, 3}, Case {12, 4}}) {
        SCOPED_TRACE(c.stages);
        std::vector<int> stages;
        for (int i = 0; i < c.stages; ++i) {
            stages.push_back(i);
        }
        EXPECT_EQ(ImageUtil::stageListRowCount(stages.size()), c.rows);
        platform::RenderTexture* image = ImageUtil::createStageListShareImage(2, stages);
        ASSERT_NE(image, nullptr);
        const platform::Size size = image->getSprite()->getContentSize();
        // Three cards leave four gaps of 40, hence the 160. The width is the same for a single
        // card, and the height has one gap more than it has rows.
        EXPECT_NEAR(size.width, 3 * card.width + 160.0f, 1.0f);
        EXPECT_NEAR(size.height, c.rows * card.height + 40.0f * (c.rows + 1) + coverHeight, 1.0f);
        // The grid paper keeps its drawing until the file it saves is written.
        runFrames(2);
    }
    EXPECT_EQ(ImageUtil::createStageListShareImage(2, {}), nullptr);
}

TEST_F(StageListShareImageTest, SavingWritesTheShareImageAndCallsBackOnceWithItsPath)
{
    int calls = 0;
    std::string written;
    ImageUtil::saveStageListShareImage(0, {0, 1, 2}, [&](platform::RenderTexture* texture, const std::string& path) {
        ++calls;
        written = path;
        EXPECT_NE(texture, nullptr);
    });
    // The callback writes to locals of this test, so the frames that bring it must run before the
    // test ends.
    runFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(written, platform::FileUtils::getInstance()->getWritablePath() + "shareImage.png");
    EXPECT_TRUE(std::filesystem::exists(written));

    ImageUtil::saveStageListShareImage(0, {}, [&](platform::RenderTexture* texture, const std::string&) {
        ++calls;
        EXPECT_EQ(texture, nullptr) << "nothing to draw still answers";
    });
    // No frame has run since the second call, so the answer for an empty list comes before
    // saveStageListShareImage returns.
    EXPECT_EQ(calls, 2);
}

} // namespace
