/*
 * Plays scene transitions on a headless GL context and reads pixels back to see which scene is
 * showing. The outgoing scene is plain red and the incoming one plain blue, so a sampled colour
 * identifies its source. The fixture connects a new render host to the director for each test,
 * while the GL context is shared by all of them. Tests then step the director frame by frame and
 * capture a picture at the start, about half way or at the end.
 */
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileUtils.h"
#include "platform/transition/TransitionCrossFade.h"
#include "platform/transition/TransitionFade.h"
#include "platform/transition/TransitionFlip.h"
#include "platform/transition/TransitionJumpZoom.h"
#include "platform/transition/TransitionMoveIn.h"
#include "platform/transition/TransitionPageTurn.h"
#include "platform/transition/TransitionProgress.h"
#include "platform/transition/TransitionRotateZoom.h"
#include "platform/transition/TransitionShrinkGrow.h"
#include "platform/transition/TransitionSlideIn.h"
#include "platform/transition/TransitionTiles.h"
#include "tests/platform/scene/SceneTestSupport.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::test;

namespace {

// A quarter of the design window: 1136 x 640 design units on 284 x 160 pixels.
constexpr int FRAME_WIDTH = 284;
constexpr int FRAME_HEIGHT = 160;
const Color4B RED(255, 0, 0, 255);
const Color4B BLUE(0, 0, 255, 255);
const Color4B GREEN(0, 255, 0, 255);

// One context for the program, with the engine's shaders read from the source tree.
HeadlessGLContext* sharedContext()
{
    // The static is initialised on the first call only. If creation fails, the null is kept and
    // not retried, and the assertion in SetUp reports it for each test.
    static std::unique_ptr<HeadlessGLContext> context = [] {
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        return HeadlessGLContext::create(FRAME_WIDTH, FRAME_HEIGHT);
    }();
    return context.get();
}

// Takes y from the bottom while image rows count from the top, so y = 10 in a frame 160 high reads
// row 149.
Color4B pixelAt(const Image* frame, int x, int y)
{
    std::uint32_t rgba = frame->getPixel(x, frame->getHeight() - 1 - y);
    // Red sits in the highest byte and alpha in the lowest; the casts drop the bits above each
    // channel.
    return Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// The channels are promoted to int before subtracting, so a negative difference is not wrapped.
// The tolerance absorbs rounding in blending.
bool near(const Color4B& actual, const Color4B& expected, int tolerance = 3)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

std::string describe(const Color4B& c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
        std::to_string(c.a) + ")";
}

// How many of a 6 x 6 grid of points across the frame show the colour.
int samplesShowing(const Image* frame, const Color4B& color)
{
    int matching = 0;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            // Takes the middle of each grid cell, which keeps samples off the frame's border: x
            // runs from 23 to 260 and y from 13 to 146.
            int x = (2 * i + 1) * FRAME_WIDTH / 12;
            int y = (2 * j + 1) * FRAME_HEIGHT / 12;
            matching += near(pixelAt(frame, x, y), color, 8) ? 1 : 0;
        }
    }
    return matching;
}
// Has to match the 6 x 6 grid in samplesShowing.
constexpr int ALL_SAMPLES = 36;

Scene* solidScene(const Color4B& color)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(color));
    return scene;
}

// Adds real drawing to the director fixture. SetUp makes the context current before it creates the
// host, and TearDown takes things apart so that the director is not left with a pointer to a
// destroyed host.
class TransitionRenderTest : public DirectorFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(sharedContext(), nullptr) << "no headless GL context";
        sharedContext()->makeCurrent();
        DirectorFixture::SetUp();
        host = std::make_unique<GLRenderHost>(sharedContext());
        director->setRenderHost(host.get());
    }
    void TearDown() override
    {
        // SetUp can stop at its assertion before the base fixture has run, so the director may not
        // be there yet.
        if (director != nullptr) {
            director->setRenderHost(nullptr);
        }
        DirectorFixture::TearDown();
        // Destroyed last, after the director has let go of it and the base fixture has been torn
        // down.
        host.reset();
    }
    Image* frame() const { return host->captureFrame(); }

    // Owned here; the director gets only a raw pointer.
    std::unique_ptr<GLRenderHost> host;
};

TEST_F(TransitionRenderTest, CrossFadeBlendsBothScenesUnderTheTransitionsOwnChildren)
{
    director->runWithScene(solidScene(RED));
    director->runFrame(FRAME_DT);
    Scene* incoming = solidScene(BLUE);
    TransitionCrossFade* transition = TransitionCrossFade::create(1.0f, incoming);
    // 100 design units are 25 pixels, so the badge covers pixel (10, 10) in the corner but not the
    // sample point (140, 80).
    LayerColor* badge = LayerColor::create(GREEN, 100.0f, 100.0f);
    transition->addChild(badge, -1);
    director->replaceScene(transition);
    director->runFrame(FRAME_DT);
    EXPECT_TRUE(near(pixelAt(frame(), 140, 80), RED)) << describe(pixelAt(frame(), 140, 80));

    // With the frame before, 32 have run since the replacement. Thirty of them make up the half
    // second at 60 frames per second, and the other two go into starting.
    runFrames(31); // elapsed 0.5 s
    Image* half = frame();
    EXPECT_TRUE(near(pixelAt(half, 140, 80), Color4B(128, 0, 127, 255))) << describe(pixelAt(half, 140, 80));
    EXPECT_TRUE(near(pixelAt(half, 10, 10), GREEN))
        << "a child at z -1 still draws above both scenes: " << describe(pixelAt(half, 10, 10));
    runFrames(32);
    // The duration has passed, so the director now runs the incoming scene itself, and the badge
    // has gone with the transition.
    EXPECT_EQ(director->getRunningScene(), incoming);
    EXPECT_EQ(samplesShowing(frame(), BLUE), ALL_SAMPLES);
}

TEST_F(TransitionRenderTest, HorizontalWipeUncoversTheIncomingSceneFromTheRight)
{
    director->runWithScene(solidScene(RED));
    director->runFrame(FRAME_DT);
    director->replaceScene(TransitionProgress::create(1.0f, solidScene(BLUE), TransitionProgress::Style::HORIZONTAL));
    runFrames(1 + 30);
    Image* half = frame();
    // Half way, the edge of the wipe is near x = 142. The two sample points lie well to either
    // side, so a frame more or less does not matter.
    EXPECT_TRUE(near(pixelAt(half, 60, 80), RED)) << describe(pixelAt(half, 60, 80));
    EXPECT_TRUE(near(pixelAt(half, 220, 80), BLUE)) << describe(pixelAt(half, 220, 80));
}

using Factory = std::function<TransitionScene*(float duration, Scene* scene)>;

// Pairs a factory with the name that the trace prints when a check fails.
struct Kind {
    const char* name;
    Factory create;
};

// The table is kept by hand, so a new transition or style is tested only once it is added here. It
// holds factories and not finished transitions because the loop that uses them builds new scenes
// for each kind.
std::vector<Kind> everyKind()
{
    using Axis = TransitionFlip::Axis;
    using Orientation = TransitionScene::Orientation;
    using Tiles = TransitionTiles::Style;
    using Wipe = TransitionProgress::Style;
    // The inner lambda outlives this call, so it captures the arguments by copy; references to
    // them would dangle.
    auto flip = [](Axis axis, Orientation orientation, bool zoom) {
        return [=](float d, Scene* s) { return TransitionFlip::create(d, s, axis, orientation, zoom); };
    };
    auto tiles = [](Tiles style) { return [=](float d, Scene* s) { return TransitionTiles::create(d, s, style); }; };
    auto wipe = [](Wipe style) { return [=](float d, Scene* s) { return TransitionProgress::create(d, s, style); }; };
    auto moveIn = [](TransitionEdge edge) {
        return [=](float d, Scene* s) { return TransitionMoveIn::create(d, s, edge); };
    };
    auto slideIn = [](TransitionEdge edge) {
        return [=](float d, Scene* s) { return TransitionSlideIn::create(d, s, edge); };
    };
    // The flips cover three axes with and without zoom, but not in combination with each
    // orientation.
    return {
        {"rotate zoom", [](float d, Scene* s) { return TransitionRotateZoom::create(d, s); }},
        {"jump zoom", [](float d, Scene* s) { return TransitionJumpZoom::create(d, s); }},
        {"move in from left", moveIn(TransitionEdge::LEFT)},
        {"move in from right", moveIn(TransitionEdge::RIGHT)},
        {"move in from top", moveIn(TransitionEdge::TOP)},
        {"move in from bottom", moveIn(TransitionEdge::BOTTOM)},
        {"slide in from left", slideIn(TransitionEdge::LEFT)},
        {"slide in from right", slideIn(TransitionEdge::RIGHT)},
        {"slide in from bottom", slideIn(TransitionEdge::BOTTOM)},
        {"slide in from top", slideIn(TransitionEdge::TOP)},
        {"shrink grow", [](float d, Scene* s) { return TransitionShrinkGrow::create(d, s); }},
        {"flip x", flip(Axis::VERTICAL, Orientation::RIGHT_OVER, false)},
        {"flip y left over", flip(Axis::HORIZONTAL, Orientation::LEFT_OVER, false)},
        {"flip angular", flip(Axis::DIAGONAL, Orientation::RIGHT_OVER, false)},
        {"zoom flip x left over", flip(Axis::VERTICAL, Orientation::LEFT_OVER, true)},
        {"zoom flip y", flip(Axis::HORIZONTAL, Orientation::DOWN_OVER, true)},
        {"zoom flip angular", flip(Axis::DIAGONAL, Orientation::RIGHT_OVER, true)},
        {"fade through white", [](float d, Scene* s) { return TransitionFade::create(d, s, Color3B::WHITE); }},
        {"cross fade", [](float d, Scene* s) { return TransitionCrossFade::create(d, s); }},
        {"turn off tiles", tiles(Tiles::TURN_OFF)},
        {"split columns", tiles(Tiles::SPLIT_COLUMNS)},
        {"split rows", tiles(Tiles::SPLIT_ROWS)},
        {"fade top right", tiles(Tiles::FADE_TOP_RIGHT)},
        {"fade bottom left", tiles(Tiles::FADE_BOTTOM_LEFT)},
        {"fade up", tiles(Tiles::FADE_UP)},
        {"fade down", tiles(Tiles::FADE_DOWN)},
        {"page turn", [](float d, Scene* s) { return TransitionPageTurn::create(d, s, false); }},
        {"page turn backwards", [](float d, Scene* s) { return TransitionPageTurn::create(d, s, true); }},
        {"radial counter-clockwise", wipe(Wipe::RADIAL_COUNTER_CLOCKWISE)},
        {"radial clockwise", wipe(Wipe::RADIAL_CLOCKWISE)},
        {"horizontal wipe", wipe(Wipe::HORIZONTAL)},
        {"vertical wipe", wipe(Wipe::VERTICAL)},
        {"in-out wipe", wipe(Wipe::IN_OUT)},
        {"out-in wipe", wipe(Wipe::OUT_IN)},
    };
}

TEST_F(TransitionRenderTest, EveryKindStartsOnTheOutgoingPictureChangesItAndEndsOnTheIncomingOne)
{
    constexpr float DURATION = 0.25f; // 15 frames
    for (const Kind& kind : everyKind()) {
        SCOPED_TRACE(kind.name);
        // The fixture is rebuilt by hand so that each kind starts with a new director and host.
        // The first pass undoes the SetUp that the test framework ran, and the framework's own
        // TearDown matches the last SetUp here.
        TearDown();
        SetUp();
        director->runWithScene(solidScene(RED));
        director->runFrame(FRAME_DT);
        Scene* incoming = solidScene(BLUE);
        TransitionScene* transition = kind.create(DURATION, incoming);
        // A null transition ends the whole test, whereas the EXPECT checks let the remaining kinds
        // run.
        ASSERT_NE(transition, nullptr);
        director->replaceScene(transition);

        director->runFrame(FRAME_DT);
        EXPECT_EQ(samplesShowing(frame(), RED), ALL_SAMPLES) << "first frame";
        runFrames(1 + 7); // about half way
        // Asks only that some sample is no longer red, because the kinds look too different half
        // way for a common picture.
        EXPECT_LT(samplesShowing(frame(), RED), ALL_SAMPLES) << "half way";
        runFrames(8); // finished
        // After 1 + 8 + 8 = 17 frames the 15 frames of the duration are over, but the transition
        // is still the running scene. The full blue picture is therefore drawn by the transition
        // itself.
        EXPECT_EQ(director->getRunningScene(), transition);
        EXPECT_EQ(samplesShowing(frame(), BLUE), ALL_SAMPLES) << "the finished picture";
        // Two more frames let the director switch to the incoming scene. The picture has to stay
        // blue, so that the handover cannot be seen.
        runFrames(2);
        EXPECT_EQ(director->getRunningScene(), incoming);
        EXPECT_EQ(samplesShowing(frame(), BLUE), ALL_SAMPLES);
    }
}

} // namespace
