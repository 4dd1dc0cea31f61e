// The result thumbnail: which picture it shows for each play mode and recording state,
// its width, and the verdict badge with its burst after a clear and after a failure.
#include "game/scene/result/ResultThumbnail.h"
#include "core/bridge/Thumbnail.h"
#include "festival/data/FestivalStageData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/StageData.h"
#include "game/scene/result/VideoThumbCard.h"
#include "tests/game/scene/ResultMenuFixture.h"

#include "platform/render/Texture2D.h"
#include "ui/effect/AppearEffect.h"
#include "ui/effect/StarEffect.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

// The first two tests fix what create() chooses, the third the size and place of an image, and the
// last two what startAnimation() adds. The services, recorded thumbnails, writable folder and
// frame stepping come from ResultMenuFixture, and they have to be set up before create(), because
// the type and picture are checked right after it.
class ResultThumbnailTest : public ResultMenuFixture {
protected:
    // Information(0, 2) is also what the image test passes to getClearImageName(), so a file
    // written under that name belongs to this stage. Change both together.
    static StageData* storyStage() { return StageData::create(stage::Information(0, 2)); }

    // The id "fest-1" and the number 7 have to match the arguments of getFestivalClearImageName(7,
    // "fest-1") below, or the saved festival picture would not be found.
    static FestivalStageData* festivalStage()
    {
        stage::remote::Information remote;
        remote.stageId = "fest-1";
        return FestivalStageData::create(remote, 0, 7, 0);
    }

    // The picture the thumbnail shows; the shadow is no sprite.
    static platform::Node* pictureOf(ResultThumbnail* thumbnail)
    {
        // The first match in child order wins. The verdict badge is a sprite too, so the tests
        // that use this helper look for the picture without starting the animation.
        for (platform::Node* child : thumbnail->getChildren()) {
            if (dynamic_cast<platform::Sprite*>(child) != nullptr || dynamic_cast<VideoThumbCard*>(child) != nullptr) {
                return child;
            }
        }
        return nullptr;
    }

    // Reads the width of the texture, not of the node: the thumbnail scales its picture, while the
    // texture still tells which file was loaded. A card or a null picture gives 0, which matches
    // no expected width.
    static float pixelWidthOf(platform::Node* picture)
    {
        auto* sprite = dynamic_cast<platform::Sprite*>(picture);
        return sprite != nullptr ? static_cast<float>(sprite->getTexture()->getPixelsWide()) : 0.0f;
    }

    // Looks only at direct children and returns the first of the wanted type, or null. The tests
    // use the null to prove that a card or a burst is absent.
    template <typename Effect>
    static Effect* findChild(platform::Node* parent)
    {
        for (platform::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<Effect*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};

// Only the first row meets all four conditions. Each other row breaks exactly one of them, so a
// failing row names the condition that is no longer respected.
TEST_F(ResultThumbnailTest, AVideoThumbnailNeedsTheSettingASupportedIdleRecorderAndThumbnails)
{
    struct Case {
        const char* name;
        bool setting;
        bool supported;
        bool recording;
        bool thumbnails;
        int kind;
    };
    const std::vector<Case> cases {
        {"recording ready", true, true, false, true, ResultThumbnail::VIDEO},
        {"setting off", false, true, false, true, ResultThumbnail::IMAGE},
        {"not supported", true, false, false, true, ResultThumbnail::IMAGE},
        {"a recording runs", true, true, true, true, ResultThumbnail::IMAGE},
        {"no thumbnails", true, true, false, false, ResultThumbnail::IMAGE},
    };
    // Gives the IMAGE rows a picture to fall back on. Without any file create() returns null for a
    // story stage, and the rows would stop at the ASSERT.
    writeImage(ImageUtil::CLEAR_IMAGE_NAME, 568, 320);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh services for each row, so that only the fields set here differ between rows.
        Services services;
        services.recordingSetting = c.setting;
        services.supported = c.supported;
        services.recording = c.recording;
        apply(services);
        recordThumbnails(c.thumbnails ? 2 : 0);
        ResultThumbnail* thumbnail = ResultThumbnail::create(game::STORY, storyStage(), true);
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->getType(), c.kind);
        auto* card = findChild<VideoThumbCard>(thumbnail);
        // Type and content are checked against each other: a VIDEO thumbnail holds a card, and an
        // IMAGE thumbnail must not hold one.
        EXPECT_EQ(card != nullptr, c.kind == ResultThumbnail::VIDEO);
        if (card != nullptr) {
            // The card is made running: its thumbnails show and turn.
            EXPECT_TRUE(card->getThumbnail()->isVisible());
            // A video thumbnail is as large as its card, while an image is brought to a width of
            // 504.
            EXPECT_EQ(thumbnail->getContentSize(), card->getContentSize());
        }
    }
}

// The files are told apart by width: the stage's saved image is 300 pixels wide and the recent one
// 568. In the user row both exist and 568 is expected, so the saved image must be passed over
// there.
TEST_F(ResultThumbnailTest, TheImageComesFromThePlayModeWithTheRecentImageAsFallback)
{
    struct Case {
        const char* name;
        game::Type mode;
        bool festivalRecord;
        bool savedImage;
        bool recentImage;
        // The pixel width of the shown file; none when no thumbnail is made.
        std::optional<int> shownWidth;
    };
    const std::vector<Case> cases {
        {"story, saved", game::STORY, false, true, true, 300},
        {"story, only recent", game::STORY, false, false, true, 568},
        {"story, no file", game::STORY, false, false, false, std::nullopt},
        {"user stage", game::USER, false, true, true, 568},
        {"festival, saved", game::FESTIVAL, true, true, true, 300},
        {"festival, only recent", game::FESTIVAL, true, false, true, 568},
        {"festival without its record", game::FESTIVAL, false, true, true, std::nullopt},
        {"no mode", game::NONE, false, true, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each row keeps earlier images out. Otherwise the 300 pixel file of "story,
        // saved" could turn up in "story, only recent".
        useWritableFolder(c.name);
        // The name follows the mode, not the kind of stage. In "festival without its record" the
        // festival image is therefore on disk, and the null result comes from the plain StageData.
        const std::string savedName = c.mode == game::FESTIVAL ? ImageUtil::getFestivalClearImageName(7, "fest-1")
                                                               : ImageUtil::getClearImageName(stage::Information(0, 2));
        if (c.savedImage) {
            writeImage(savedName, 300, 200);
        }
        if (c.recentImage) {
            writeImage(ImageUtil::CLEAR_IMAGE_NAME, 568, 320);
        }
        StageData* stage = c.festivalRecord ? festivalStage() : storyStage();
        ResultThumbnail* thumbnail = ResultThumbnail::create(c.mode, stage, true);
        if (!c.shownWidth) {
            EXPECT_EQ(thumbnail, nullptr);
            continue;
        }
        ASSERT_NE(thumbnail, nullptr);
        EXPECT_EQ(thumbnail->getType(), ResultThumbnail::IMAGE);
        platform::Node* picture = pictureOf(thumbnail);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(pixelWidthOf(picture), static_cast<float>(*c.shownWidth));
    }
}

// The factor is 504 / width, applied to both directions. An image of 1136 x 640 shrinks by about
// 0.444 to a height of about 283.9, one of 200 x 300 grows by 2.52 to 756, and one of 504 x 10
// keeps its size.
TEST_F(ResultThumbnailTest, AnImageOfAnySizeEndsUp504PointsWideAndCentred)
{
    for (const auto& [width, height] : std::vector<std::pair<int, int>> {{1136, 640}, {200, 300}, {504, 10}}) {
        SCOPED_TRACE(width);
        useWritableFolder(std::to_string(width));
        writeImage(ImageUtil::CLEAR_IMAGE_NAME, width, height);
        // User mode shows the recent image, so one file under CLEAR_IMAGE_NAME is enough.
        ResultThumbnail* thumbnail = ResultThumbnail::create(game::USER, storyStage(), false);
        ASSERT_NE(thumbnail, nullptr);
        const float scale = 504.0f / static_cast<float>(width);
        EXPECT_FLOAT_EQ(thumbnail->getContentSize().width, 504.0f);
        EXPECT_NEAR(thumbnail->getContentSize().height, static_cast<float>(height) * scale, 1e-3f);
        EXPECT_EQ(thumbnail->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
        platform::Node* picture = pictureOf(thumbnail);
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScale(), scale);
        EXPECT_FLOAT_EQ(picture->getPositionX(), 252.0f);
    }
}

TEST_F(ResultThumbnailTest, TheVerdictBadgePulsesInTheCornerAndItsBurstEndsTheAnimation)
{
    struct Case {
        bool completed;
        const char* badgeFrame;
        // Frames of 1/60 s until the burst reports its end: 1.04 s for the stars, 0.7 s for the rays.
        int endFrame;
    };
    writeImage(ImageUtil::CLEAR_IMAGE_NAME, 1136, 640);
    platform::Scene* scene = runPlainScene();
    for (const Case& c : {Case {true, "ui_check_icon_l.png", 63}, Case {false, "result_bad_icon.png", 42}}) {
        SCOPED_TRACE(c.completed);
        ResultThumbnail* thumbnail = ResultThumbnail::create(game::STORY, storyStage(), c.completed);
        ASSERT_NE(thumbnail, nullptr);
        scene->addChild(thumbnail);
        // A counter rather than a flag, so that a second report would show. It is captured by
        // reference, so the callback has to fire before this row ends.
        int calls = 0;
        thumbnail->startAnimation([&calls, thumbnail](ResultThumbnail* reported) {
            EXPECT_EQ(reported, thumbnail);
            ++calls;
        });
        platform::Sprite* badge = thumbnail->getBadge();
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(showsFrame(badge, c.badgeFrame));
        // The box is in the thumbnail's coordinates and depends on the badge's scale, so the 10
        // point gaps to the right and top edges are measured before the pulse has run.
        const platform::Rect badgeRect = badge->getBoundingBox();
        EXPECT_FLOAT_EQ(thumbnail->getContentSize().width - badgeRect.getMaxX(), 10.0f);
        EXPECT_FLOAT_EQ(thumbnail->getContentSize().height - badgeRect.getMaxY(), 10.0f);
        if (c.completed) {
            StarEffect* stars = findChild<StarEffect>(thumbnail);
            ASSERT_NE(stars, nullptr);
            EXPECT_EQ(stars->getPosition(), badge->getPosition());
            EXPECT_EQ(stars->getArea(), badge->getContentSize());
            // The duration is not the moment of the report: the stars last 1.6 s by this value but
            // report their end after 1.04 s.
            EXPECT_FLOAT_EQ(stars->getDuration(), 1.6f);
            EXPECT_EQ(stars->getParticles().size(), 30u);
        } else {
            AppearEffect* rays = findChild<AppearEffect>(thumbnail);
            ASSERT_NE(rays, nullptr);
            EXPECT_EQ(rays->getPosition(), badge->getPosition());
        }
        // The pulse peaks near 1.1 after about 0.1 s and is back at exactly 1.0 by frame 13. The
        // tolerance allows for a peak that falls between two frames.
        runFrames(6);
        EXPECT_NEAR(badge->getScale(), 1.1f, 0.02f);
        runFrames(7);
        EXPECT_FLOAT_EQ(badge->getScale(), 1.0f);
        // 13 frames have already run, so this stops two frames before the end: at frame 61 for the
        // stars and 40 for the rays. The next four frames go two past it, to 65 and 44.
        runFrames(c.endFrame - 13 - 2);
        EXPECT_EQ(calls, 0);
        runFrames(4);
        EXPECT_EQ(calls, 1);
        // The badge stays; the burst has gone.
        EXPECT_EQ(badge->getParent(), thumbnail);
        EXPECT_EQ(findChild<StarEffect>(thumbnail), nullptr);
        EXPECT_EQ(findChild<AppearEffect>(thumbnail), nullptr);
    }
}

TEST_F(ResultThumbnailTest, AnEmptyCallbackStillShowsTheBadgeAndTheBurst)
{
    writeImage(ImageUtil::CLEAR_IMAGE_NAME, 1136, 640);
    platform::Scene* scene = runPlainScene();
    ResultThumbnail* thumbnail = ResultThumbnail::create(game::STORY, storyStage(), true);
    scene->addChild(thumbnail);
    thumbnail->startAnimation({});
    ASSERT_NE(thumbnail->getBadge(), nullptr);
    EXPECT_NE(findChild<StarEffect>(thumbnail), nullptr);
    // 80 frames go past frame 63, where the stars report their end, so the moment with no callback
    // to call is covered too.
    runFrames(80);
    EXPECT_EQ(thumbnail->getBadge()->getParent(), thumbnail);
}

} // namespace
