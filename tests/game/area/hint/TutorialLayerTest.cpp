/*
 * Drives the hint layer in a headless scene and checks its replay timer, its pen, its picture and
 * the rules that decide when a hint is offered. Tests of motion hang the layer on the fixture's
 * scene through shownLayer and then advance it with runFrames, while the rule tables query layers
 * that are created but not added anywhere. The hint sheet is held for the length of a test on top
 * of what the pen fixture sets up.
 */
#include "game/area/hint/TutorialLayer.h"
#include "game/area/hint/TutorialGesture.h"

#include "pen/PenFactory.h"
#include "pen/shop/Feather.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Scene.h"
#include "tests/pen/PenSheetFixture.h"
#include "tests/support/GameSheets.h"

#include <gtest/gtest.h>

namespace {

// The pen fixture with the first stages' hint sheet, as their play scene holds it.
class TutorialLayerTest : public PenSheetFixture {
protected:
    // The base fixture is set up before the sheet is held, and TearDown undoes the two in reverse
    // order.
    void SetUp() override
    {
        PenSheetFixture::SetUp();
        sheets.hold(sprite::TUTORIAL);
    }
    void TearDown() override
    {
        sheets.release();
        PenSheetFixture::TearDown();
    }

    TutorialLayer* shownLayer(int stage)
    {
        TutorialLayer* layer = TutorialLayer::create(stage);
        scene->addChild(layer);
        return layer;
    }

    GameSheets sheets;
};

TEST_F(TutorialLayerTest, GestureReplaysFromItsStartEveryInterval)
{
    TutorialLayer* layer = shownLayer(1);
    Feather* pen = layer->getFeather();
    ASSERT_NE(pen, nullptr);
    EXPECT_FALSE(pen->isVisible());
    EXPECT_EQ(layer->getContentSize(), platform::Size(1136, 640));

    layer->startTutorialAnimation();
    EXPECT_TRUE(pen->isVisible());
    EXPECT_TRUE(layer->isAnimating());
    const platform::Vec2 start(250, 250);
    EXPECT_EQ(pen->getPosition(), start);
    // The scheduler's first visit only starts the timer's clock, so every replay comes one
    // frame after its interval, without drift.
    for (int play = 1; play <= 2; ++play) {
        // Stage 1 has an interval of 2 seconds, or 120 frames. The first replay shows at frame 122
        // and the second at 242, exactly 120 later; the check one frame earlier proves that the
        // pen had really left its start.
        runFrames(play == 1 ? 121 : 119);
        EXPECT_NE(pen->getPosition(), start) << play;
        runFrames(1);
        EXPECT_EQ(pen->getPosition(), start) << play;
        EXPECT_TRUE(pen->isVisible()) << play;
    }
    layer->stopTutorialAnimation();
    EXPECT_FALSE(layer->isAnimating());
    // Stopping ends the replays but not the stroke under way: the pen was back at its start and
    // still travels to its end point. Two whole intervals pass, so a replay left scheduled would
    // have shown itself.
    runFrames(240);
    EXPECT_EQ(pen->getPosition(), TutorialGesture::forStage(1)->getEndPoint());
    EXPECT_FALSE(pen->isVisible());
}

TEST_F(TutorialLayerTest, NewPenIsHiddenBelowTheThreshold)
{
    TutorialLayer* layer = shownLayer(40);
    ASSERT_NE(layer->getFeather(), nullptr);
    // The second argument is weighed against the stage's threshold: 3 falls short and hides the
    // new pen, while 10 reaches it. The pen is fetched again after each change, so the checks do
    // not depend on the old object surviving.
    layer->changeFeather(1, 3);
    EXPECT_EQ(layer->getFeather()->getPen().getIndex(), PenFactory::create(1).getIndex());
    EXPECT_FALSE(layer->getFeather()->isVisible());
    layer->changeFeather(0, 10);
    EXPECT_TRUE(layer->getFeather()->isVisible());
    layer->changeFeather(2, 3);
    // Starting the animation shows the pen even though the change just before left it below the
    // threshold.
    layer->startAnimation(0.0f);
    EXPECT_TRUE(layer->getFeather()->isVisible());
}

TEST_F(TutorialLayerTest, OfferRuleThresholdsAndIntervals)
{
    struct Case {
        int stage;
        int retryCount;
        bool introduction;
        bool offered;
    };
    // The rows fit one rule: a hint is offered when the retry count is a multiple of 5 and has
    // reached the threshold. Stage 10 accepts 5 and 10 but not 6; stage 30, whose threshold is 10,
    // refuses 5 and accepts 10 and 15. Stages 0 and 97 are refused even at 10.
    const Case cases[] = {
        {2, 7, true, false},   {3, 0, true, false},    {4, 0, false, false},  {10, 4, false, false},
        {10, 5, false, true},  {10, 6, false, false},  {10, 10, false, true}, {24, 20, false, true},
        {30, 5, false, false}, {30, 10, false, true},  {30, 15, false, true}, {96, 12, false, false},
        {0, 10, false, false}, {97, 10, false, false},
    };
    for (const Case& c : cases) {
        // Stage and count share one trace number: stage 10 with 5 retries reads 1005.
        SCOPED_TRACE(c.stage * 100 + c.retryCount);
        TutorialLayer* layer = TutorialLayer::create(c.stage);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->isIntroductionStage(), c.introduction);
        // For introduction stages the offered column is not compared, so its value in those rows
        // has no effect.
        if (!c.introduction) {
            EXPECT_EQ(layer->isShowTutorial(c.retryCount), c.offered);
        }
        EXPECT_EQ(layer->getStegeNum(), c.stage);
    }
    // The pairs sit on both sides of each step: 3 to 4 raises the threshold from 0 to 5, and 24 to
    // 25 raises it to 10.
    const std::pair<int, int> thresholds[] = {{1, 0}, {3, 0}, {4, 5}, {24, 5}, {25, 10}, {96, 10}, {0, 0}, {97, 0}};
    for (const auto& [stage, threshold] : thresholds) {
        EXPECT_EQ(TutorialLayer::getThreshold(stage), threshold) << stage;
    }
    const std::pair<int, float> intervals[] = {{1, 2},     {5, 2.6f}, {13, 2.7f}, {28, 2},
                                               {74, 3.7f}, {93, 6},   {96, 4.5f}, {97, 0}};
    for (const auto& [stage, interval] : intervals) {
        EXPECT_EQ(TutorialLayer::getInterval(stage), interval) << stage;
    }
    EXPECT_EQ(TutorialLayer::getPictureFrameName(7), "stage_7.png");
    EXPECT_EQ(TutorialLayer::getPictureFrameName(42), "stage_42.png");
}

} // namespace

TEST_F(TutorialLayerTest, PictureIsPutUpOnceAtTheCentre)
{
    auto* frames = platform::SpriteFrameCache::getInstance();
    ASSERT_TRUE(frames->addSpriteFramesWithFile("res/texture/tutorial.plist"));
    TutorialLayer* layer = shownLayer(20);
    // The test's own reference keeps the layer alive while it has no parent between removal and
    // being added again.
    layer->retain();
    for (int round = 0; round < 2; ++round) {
        layer->startTutorialAnimation();
        layer->stopTutorialAnimation();
        layer->removeFromParentAndCleanup(true);
        scene->addChild(layer);
    }
    // Pictures are counted by tag because getChildByTag hands back a single node and could not
    // reveal a second one.
    int pictures = 0;
    for (platform::Node* child : layer->getChildren()) {
        pictures += child->getTag() == TutorialLayer::PICTURE_TAG ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1);
    ASSERT_NE(layer->getChildByTag(TutorialLayer::PICTURE_TAG), nullptr);
    EXPECT_EQ(layer->getChildByTag(TutorialLayer::PICTURE_TAG)->getPosition(), platform::Vec2(568, 320));
    layer->release();
    // The frames loaded by this test are taken out again so that later tests do not find them in
    // the shared cache.
    frames->removeSpriteFramesFromFile("res/texture/tutorial.plist");
}
