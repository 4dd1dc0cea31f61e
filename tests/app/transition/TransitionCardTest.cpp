/*
 * Runs the card transitions between solid-coloured scenes and judges them by frame counts, by
 * captured pixels and by the nodes they build. The outgoing scene is red and the incoming ones are
 * blue, so the colour at a sample point tells which screen is visible there. The kinds that need a
 * card, target or rectangle take it from static setters, which the tests call before creating the
 * transition. Handing over is observed as the director's running scene becoming the incoming one.
 */
#include "app/transition/TransitionCardBlurOff.h"
#include "app/transition/TransitionCardContract.h"
#include "app/transition/TransitionCardExpand.h"
#include "app/transition/TransitionCardNone.h"
#include "app/transition/TransitionCardTearOff.h"
#include "app/transition/TransitionCardTurnBack.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/storage/FileUtils.h"
#include "tests/platform/scene/SceneTestSupport.h"
#include "tests/support/GameSheets.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestResources.h"
#include "ui/effect/DropShadow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

using platform::Color4B;
using platform::Rect;
using platform::Scene;
using platform::TransitionScene;

namespace {

// A quarter of the design window: 1136 x 640 design units on 284 x 160 pixels.
constexpr int FRAME_WIDTH = 284;
// Both sides shrink by the same factor of 4, so a design coordinate divided by 4 gives its pixel
// column, or its row counted from the bottom.
constexpr int FRAME_HEIGHT = 160;
// Red and blue differ fully in two channels, so the tolerance of 10 used when sampling cannot take
// one for the other.
const Color4B RED(255, 0, 0, 255);
const Color4B BLUE(0, 0, 255, 255);

// Looks at direct children only; a shadow deeper in the tree does not count.
bool hasDropShadow(const platform::Node* node)
{
    for (const platform::Node* child : node->getChildren()) {
        if (dynamic_cast<const DropShadow*>(child) != nullptr) {
            return true;
        }
    }
    return false;
}

Scene* solidScene(const Color4B& color)
{
    Scene* scene = Scene::create();
    scene->addChild(platform::LayerColor::create(color));
    return scene;
}

// Gives each test a director that renders into the small shared host and already runs the red
// scene.
class TransitionCardTest : public platform::test::DirectorFixture {
protected:
    void SetUp() override
    {
        host = sharedRenderHost(FRAME_WIDTH, FRAME_HEIGHT, platform::Size(1136, 640));
        DirectorFixture::SetUp();
        useTestResources();
        director->setRenderHost(host);
        outgoing = solidScene(RED);
        director->runWithScene(outgoing);
        // Lets the red scene have a frame of its own before a test replaces it.
        runFrames(1);
        // The shadow's frame.
        sheets.hold(sprite::UI);
    }
    void TearDown() override
    {
        // The host is shared and not owned by the fixture, so the director is detached from it
        // before the base class tears down.
        director->setRenderHost(nullptr);
        DirectorFixture::TearDown();
        sheets.release();
        // The search paths live in a singleton and would otherwise carry over into later tests.
        platform::FileUtils::getInstance()->setSearchPaths({});
    }
    // The share of a 6 x 6 grid of sample points that shows the colour.
    int samplesShowing(const Color4B& color) const
    {
        // Returns a count from 0 to 36, not a fraction. The points are the centres of the grid's
        // cells: columns run from 284 / 12 = 23 to 11 * 284 / 12 = 260, rows from 13 to 146, so no
        // sample falls on the frame's border.
        platform::Image* frame = host->captureFrame();
        int matching = 0;
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 6; ++j) {
                const std::uint32_t rgba =
                    frame->getPixel((2 * i + 1) * FRAME_WIDTH / 12, (2 * j + 1) * FRAME_HEIGHT / 12);
                // The pixel holds red in its top byte, then green, blue and alpha; alpha is not
                // compared.
                const int r = static_cast<int>(rgba >> 24);
                const int g = static_cast<int>((rgba >> 16) & 0xFF);
                const int b = static_cast<int>((rgba >> 8) & 0xFF);
                // The comparison yields 0 or 1, so adding it counts the point only when all three
                // channels match.
                matching += std::abs(r - color.r) < 10 && std::abs(g - color.g) < 10 && std::abs(b - color.b) < 10;
            }
        }
        return matching;
    }
    // Frames until the incoming scene runs, up to a limit.
    int framesUntilRunning(Scene* incoming, int limit)
    {
        // Counting starts at 1 because a frame is run before each check; -1 means that the limit
        // passed without a hand-over.
        for (int frame = 1; frame <= limit; ++frame) {
            runFrames(1);
            if (director->getRunningScene() == incoming) {
                return frame;
            }
        }
        return -1;
    }

    platform::GLRenderHost* host = nullptr;
    Scene* outgoing = nullptr;
    GameSheets sheets;
};

using Maker = std::function<TransitionScene*(float, Scene*)>;

// Every kind hands over after its movement (the last ticks are the hand-over timer's).
TEST_F(TransitionCardTest, EveryKindHandsOverAfterItsTime)
{
    // The movement is kept apart from the duration because they can differ: blur off is created
    // with 1.0 s but moves for 1.2 s.
    struct Case {
        const char* name;
        float duration;
        float movement;
        Maker make;
    };
    const Case cases[] = {
        {"turn over", 0.6f, 0.6f, [](float d, Scene* s) { return TransitionCardTurnOver::create(d, s); }},
        {"turn back", 0.5f, 0.5f, [](float d, Scene* s) { return TransitionCardTurnBack::create(d, s); }},
        {"tear off", 0.4f, 0.4f, [](float d, Scene* s) { return TransitionCardTearOff::create(d, s); }},
        {"expand", 0.4f, 0.4f, [](float d, Scene* s) { return TransitionCardExpand::create(d, s); }},
        {"contract", 0.4f, 0.4f, [](float d, Scene* s) { return TransitionCardContract::create(d, s); }},
        {"blur off", 1.0f, 1.2f, [](float d, Scene* s) { return TransitionCardBlurOff::create(d, s); }},
        {"none", 0.0f, 0.0f, [](float d, Scene* s) { return TransitionCardNone::create(d, s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card goes into whichever scene is running, since after the first pass that is the
        // previous pass's incoming scene and no longer the fixture's red one.
        platform::LayerColor* card = platform::LayerColor::create(BLUE, 200, 100);
        card->setPosition(100, 100);
        director->getRunningScene()->addChild(card);
        platform::Sprite* tearOff = platform::Sprite::create();
        director->getRunningScene()->addChild(tearOff);
        Scene* incoming = solidScene(BLUE);
        platform::LayerColor* target = platform::LayerColor::create(RED, 100, 50);
        target->setPosition(500, 300);
        incoming->addChild(target);
        // The inputs of all kinds are set on each pass, so the loop needs no branch by kind; a
        // transition uses just those of its own class.
        TransitionCardExpand::setInfo(card, target);
        TransitionCardContract::setInfo(card, target, true);
        TransitionCardBlurOff::setInfo(tearOff, card, target);
        TransitionCardTurnOver::setRect(Rect(0, 0, 1136, 640));
        TransitionCardTearOff::setRect(Rect(300, 200, 400, 300));
        TransitionScene* transition = c.make(c.duration, incoming);
        ASSERT_NE(transition, nullptr);
        director->replaceScene(transition);
        // Adding 0.5 rounds to the nearest frame, so a product slightly below a whole number does
        // not lose one: 0.6 s gives 36 frames, 1.2 s gives 72 and the kind without movement gives
        // 0.
        const int expected = static_cast<int>(c.movement * 60.0f + 0.5f);
        const int frames = framesUntilRunning(incoming, expected + 10);
        // This also catches a missing hand-over, because -1 lies below even the expected 0 of the
        // last case.
        EXPECT_GE(frames, expected);
        EXPECT_LE(frames, expected + 4);
    }
}

TEST_F(TransitionCardTest, TurnOverShowsTheLeavingCardOverTheNewScreen)
{
    TransitionCardTurnOver::setRect(Rect(0, 0, 1136, 640));
    Scene* incoming = solidScene(BLUE);
    director->replaceScene(TransitionCardTurnOver::create(0.6f, incoming));
    // Of the 36 samples more than 30 must still be red at the start, so the leaving screen has to
    // lie on top.
    runFrames(2);
    EXPECT_GT(samplesShowing(RED), 30);
    // Eight frames in, the card is partly turned and both screens must be visible in more than
    // three samples each.
    runFrames(6);
    const int red = samplesShowing(RED);
    const int blue = samplesShowing(BLUE);
    EXPECT_GT(red, 3);
    EXPECT_GT(blue, 3);
    // Only the card's shadow along its edge darkens a sample or two.
    EXPECT_GE(red + blue, 34);
    // Brings the total to 45 frames, past the 36 that 0.6 s takes, so no trace of the old screen
    // may remain.
    runFrames(37);
    EXPECT_EQ(samplesShowing(BLUE), 36);
}

TEST_F(TransitionCardTest, TurnBackSwingsTheNewScreenIn)
{
    Scene* incoming = solidScene(BLUE);
    director->replaceScene(TransitionCardTurnBack::create(0.6f, incoming));
    runFrames(2);
    EXPECT_GT(samplesShowing(RED), 30);
    // Frame 27 of 36 is three quarters of the way through; by then the new screen must cover more
    // than half of the samples.
    runFrames(25);
    EXPECT_GT(samplesShowing(BLUE), 18);
    runFrames(20);
    EXPECT_EQ(samplesShowing(BLUE), 36);
}

TEST_F(TransitionCardTest, SplitSceneCutsStripsOnlyWhereThereIsRoom)
{
    // The transition is never run here; it only serves to call splitScene() on the outgoing scene
    // directly.
    TransitionCardTurnOver* transition = TransitionCardTurnOver::create(0.6f, solidScene(BLUE));
    ASSERT_NE(transition, nullptr);
    struct Case {
        Rect rect;
        bool top;
        bool bottom;
        float cardWidth;
    };
    // A strip exists only where space is left above or below the rectangle. The second case leaves
    // 440 units above and 100 below. The last one reaches up to 800, past the window's 640, so it
    // has no top strip, and its card keeps the full width of 300 although it extends beyond the
    // right edge.
    const Case cases[] = {
        {Rect(0, 0, 1136, 640), false, false, 1136},
        {Rect(100, 100, 200, 100), true, true, 200},
        {Rect(100, 0, 200, 640), false, false, 200},
        {Rect(1000, 500, 300, 300), false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rect.origin.x) + "," + std::to_string(c.rect.origin.y));
        const TransitionCard::SceneParts parts = transition->splitScene(outgoing, c.rect);
        ASSERT_NE(parts.card, nullptr);
        EXPECT_FLOAT_EQ(parts.card->getContentSize().width, c.cardWidth);
        EXPECT_TRUE(hasDropShadow(parts.card)) << "the card casts a shadow";
        EXPECT_EQ(parts.top != nullptr, c.top);
        EXPECT_EQ(parts.bottom != nullptr, c.bottom);
        for (const platform::Sprite* strip : {parts.top, parts.bottom}) {
            EXPECT_TRUE(strip == nullptr || !hasDropShadow(strip)) << "strips cast none";
        }
        // The top strip fills the space from the rectangle's upper edge to the window's top: 640 -
        // 200 = 440 in the second case.
        if (parts.top != nullptr) {
            EXPECT_FLOAT_EQ(parts.top->getContentSize().height, 640 - c.rect.getMaxY());
        }
    }
}

// Around the torn-off card the new screen lies in its shadow.
TEST_F(TransitionCardTest, TheCardCastsItsShadowOnTheNewScreen)
{
    TransitionCardTearOff::setRect(Rect(300, 200, 400, 300));
    director->replaceScene(TransitionCardTearOff::create(0.5f, solidScene(BLUE)));
    runFrames(1);
    // 6 units left of the card's left edge, halfway up, in quarter-size pixels.
    const std::uint32_t rgba = host->captureFrame()->getPixel(294 / 4, FRAME_HEIGHT - 350 / 4);
    // The sampled pixel is column 73 and row 160 - 87 = 73; the subtraction turns the upward
    // design axis into image rows.
    const int r = static_cast<int>(rgba >> 24);
    const int b = static_cast<int>((rgba >> 8) & 0xFF);
    EXPECT_LT(r, 10);
    // Plain blue would read 255. The upper bound proves that something darkens it, the lower one
    // that the shadow stays translucent.
    EXPECT_LT(b, 235) << "no shadow";
    EXPECT_GT(b, 120);
}

// The torn-off node falls with a shadow; the shadow goes with it.
TEST_F(TransitionCardTest, BlurOffShadowsTheTornOffNode)
{
    platform::Sprite* tearOff = platform::Sprite::create();
    // A sprite created without a texture has no size of its own, so it is given one for the shadow
    // to follow.
    tearOff->setTextureRect(Rect(0, 0, 300, 200));
    outgoing->addChild(tearOff);
    platform::LayerColor* card = platform::LayerColor::create(BLUE, 200, 100);
    outgoing->addChild(card);
    Scene* incoming = solidScene(BLUE);
    platform::LayerColor* target = platform::LayerColor::create(RED, 100, 50);
    incoming->addChild(target);
    TransitionCardBlurOff::setInfo(tearOff, card, target);
    director->replaceScene(TransitionCardBlurOff::create(1.0f, incoming));
    runFrames(2);
    EXPECT_TRUE(hasDropShadow(tearOff));
    EXPECT_FALSE(hasDropShadow(card)) << "the flying node keeps its own look";
    // The movement takes 72 frames for this duration and two have already run, so 90 leaves a
    // margin.
    EXPECT_GT(framesUntilRunning(incoming, 90), 0);
}

// The transition keeps its input nodes: a card freed by its screen before the start is safe.
TEST_F(TransitionCardTest, ExpandKeepsItsNodesAlive)
{
    platform::LayerColor* card = platform::LayerColor::create(BLUE, 200, 100);
    outgoing->addChild(card);
    Scene* incoming = solidScene(BLUE);
    platform::LayerColor* target = platform::LayerColor::create(RED, 400, 200);
    incoming->addChild(target);
    TransitionCardExpand::setInfo(card, target);
    director->replaceScene(TransitionCardExpand::create(0.4f, incoming));
    // Removing the card drops its parent's reference, and clearing the static info drops what the
    // class held. What the transition took for itself must then carry it through the frames below,
    // the first to run since the replacement. The test does not touch the card again.
    card->removeFromParent();
    TransitionCardExpand::setInfo(nullptr, nullptr);
    EXPECT_GT(framesUntilRunning(incoming, 40), 0);
}

} // namespace
