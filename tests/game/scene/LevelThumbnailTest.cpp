/*
 * Checks which node LevelThumbnail builds for a card: a sprite of the saved clear image, or a live
 * level inside a clipping node. For a stage, the choice hangs on an image file in the writable
 * folder and on a user setting, so the tests set up both before asking for the thumbnail.
 */
#include "game/scene/LevelThumbnail.h"
#include "tests/game/scene/StageImageFixture.h"

#include "app/common/UserDefaultKey.h"
#include "game/scene/ImageUtil.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/storage/UserDefault.h"

#include <vector>

namespace {

// A level of 1136 by 640 becomes a card of 284 by 160.
constexpr float CARD_SCALE = 0.25f;

class LevelThumbnailTest : public StageImageFixture {
protected:
    // A saved clear image of half the level size for the stage.
    void saveClearImage(const stage::Information& stage)
    {
        // Four bytes per pixel, all 255, give an opaque white picture.
        const std::vector<std::uint8_t> pixels(568 * 320 * 4, 255);
        auto* image = new platform::Image();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), 568, 320, true));
        ASSERT_TRUE(image->saveToFile((writableDir / ImageUtil::getClearImageName(stage)).string()));
        image->release();
    }

    static void enableClearImages(bool enabled)
    {
        platform::UserDefault::getInstance()->setBoolForKey(
            user_default::stringFromKey(user_default::Key::CLEAR_THUMBNAIL_ENABLED), enabled);
    }

    static Level* clippedLevel(platform::Node* thumbnail)
    {
        // Null stands for any other structure: not a clipping node, not exactly one child, or a
        // child that is not a Level.
        auto* clipping = dynamic_cast<platform::ClippingNode*>(thumbnail);
        if (clipping == nullptr || clipping->getChildrenCount() != 1) {
            return nullptr;
        }
        return dynamic_cast<Level*>(clipping->getChildren().at(0));
    }
};

} // namespace

TEST_F(LevelThumbnailTest, ASavedClearImageIsShownOnlyWhenClearThumbnailsAreOn)
{
    const stage::Information stage(0, 0);
    saveClearImage(stage);

    enableClearImages(true);
    auto* image = dynamic_cast<platform::Sprite*>(LevelThumbnail::createForStage(stage, CARD_SCALE));
    ASSERT_NE(image, nullptr);
    // The file is 568 wide, so the sprite needs a scale of 0.5, not 0.25, to reach 284. Comparing
    // the product checks the size on the card whatever the file's resolution.
    EXPECT_FLOAT_EQ(image->getContentSize().width * image->getScale(), 1136.0f * CARD_SCALE);

    // The file stays on disk, so the setting alone accounts for the switch to the live level.
    enableClearImages(false);
    Level* live = clippedLevel(LevelThumbnail::createForStage(stage, CARD_SCALE));
    ASSERT_NE(live, nullptr);
    EXPECT_FLOAT_EQ(live->getScale(), CARD_SCALE);
}

TEST_F(LevelThumbnailTest, WithoutASavedImageTheLiveLevelIsClippedToTheCard)
{
    // With the setting on, only the lack of a file can lead to the live level.
    enableClearImages(true);
    platform::Node* thumbnail = LevelThumbnail::createForStage({0, 1}, CARD_SCALE);
    ASSERT_NE(clippedLevel(thumbnail), nullptr);
    EXPECT_EQ(thumbnail->getContentSize(), platform::Size(1136.0f * CARD_SCALE, 640.0f * CARD_SCALE));
    EXPECT_EQ(thumbnail->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));

    // An empty string and a level without objects must both still give a scaled level, not null.
    for (const std::string& json : {std::string(), std::string("{\"objects\":[]}")}) {
        Level* level = clippedLevel(LevelThumbnail::createFromJson(json, CARD_SCALE));
        ASSERT_NE(level, nullptr) << json;
        EXPECT_FLOAT_EQ(level->getScale(), CARD_SCALE);
    }
}
