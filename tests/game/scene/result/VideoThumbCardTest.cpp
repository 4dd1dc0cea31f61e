// The video thumbnail card: made only from a recording's thumbnails, hidden until
// started, then one thumbnail a second without end.
#include "game/scene/result/VideoThumbCard.h"
#include "core/bridge/Thumbnail.h"
#include "tests/game/scene/ResultMenuFixture.h"

#include <gmock/gmock.h>

namespace {

class VideoThumbCardTest : public ResultMenuFixture {};

// With nothing recorded create() returns null rather than an empty card, so a caller has to check
// the result.
TEST_F(VideoThumbCardTest, NoThumbnailsMakeNoCard)
{
    recordThumbnails(0);
    EXPECT_EQ(VideoThumbCard::create(), nullptr);
}

// The card is 256 x 144, and both the thumbnail and the mark sit at its middle, (128, 72). The
// mark has to be the last child, since later children are drawn over earlier ones.
TEST_F(VideoThumbCardTest, TheCardTakesTheThumbnailsSizeWithThePlayMarkOnTop)
{
    recordThumbnails(2);
    VideoThumbCard* card = VideoThumbCard::create();
    ASSERT_NE(card, nullptr);
    zf::core::video::Thumbnail* thumbnail = card->getThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(card->getContentSize(), platform::Size(256, 144));
    EXPECT_FALSE(thumbnail->isVisible());
    EXPECT_EQ(thumbnail->getPosition(), platform::Vec2(128, 72));
    platform::Node* mark = card->getChildren().back();
    EXPECT_TRUE(showsFrame(mark, "result_video_play_icon.png"));
    EXPECT_EQ(mark->getPosition(), platform::Vec2(128, 72));
}

TEST_F(VideoThumbCardTest, StartedThumbnailsTurnOncePerSecondWithoutEnd)
{
    platform::Scene* scene = runPlainScene();
    recordThumbnails(3);
    VideoThumbCard* card = VideoThumbCard::create();
    scene->addChild(card);
    card->startThumbAnimation();
    EXPECT_TRUE(card->getThumbnail()->isVisible());
    // Seconds 0 to 7 show the stills 0, 1, 2, 0, 1, 2, 0, 1.
    runFrames(30);
    // The half second run first puts each check in the middle of a second, at frames 30, 90, 150
    // and so on, away from the moment of change. Eight checks see the wrap to still 0 twice, at
    // seconds 3 and 6.
    for (std::size_t second = 0; second < 8; ++second) {
        EXPECT_TRUE(showsStill(card->getThumbnail(), second % 3)) << second;
        runFrames(60);
    }
}

TEST_F(VideoThumbCardTest, ASingleThumbnailJustStays)
{
    platform::Scene* scene = runPlainScene();
    recordThumbnails(1);
    VideoThumbCard* card = VideoThumbCard::create();
    scene->addChild(card);
    card->startThumbAnimation();
    // More than three seconds, so several changes would have been due.
    runFrames(200);
    EXPECT_TRUE(showsStill(card->getThumbnail(), 0));
}

} // namespace
