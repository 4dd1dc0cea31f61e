/*
 * Draws real frames in a GL context without a window and reads pixels back to check where a scroll
 * view cuts off its content. Solid colour layers fill the views, and probes lie just inside and
 * just outside the expected edges. The fixture gives the director a render host for each test, and
 * all tests share one context. One test clips in the frame, at half the design scale, and the
 * other in a render texture at its own scale.
 */
#include "platform/ui/ScrollView.h"

#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FileUtils.h"

#include "tests/platform/ui/UiTestSupport.h"

#include <memory>
#include <string>

namespace platform::uitest {
namespace {

constexpr int kFrameWidth = 568;
constexpr int kFrameHeight = 320;

// One context for the program; GL objects of the engine's caches outlive single tests.
HeadlessGLContext* glContext()
{
    // Built on the first call only. If that fails, the error is reported once and later calls
    // return the same null pointer, which stops each test at the assertion in SetUp.
    static std::unique_ptr<HeadlessGLContext> context = [] {
        std::string error;
        auto made = HeadlessGLContext::create(kFrameWidth, kFrameHeight, &error);
        EXPECT_NE(made, nullptr) << error;
        return made;
    }();
    return context.get();
}

Color4B framePixel(const Image* image, int x, int yFromBottom)
{
    // Image rows count from the top, so y is flipped: in a frame 320 pixels high, 0 from the
    // bottom is row 319. Red sits in the highest byte of the pixel and alpha in the lowest.
    std::uint32_t rgba = image->getPixel(x, image->getHeight() - 1 - yFromBottom);
    return Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                   static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

// A frame half the design size: design points are half frame-buffer pixels.
class ScrollViewClippingTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ASSERT_NE(glContext(), nullptr);
        // The engine's shaders live in the source tree.
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        // 568 / 1136 gives a scale of 0.5, so a design coordinate of 80 lands on pixel 40.
        view->setFrameSize(kFrameWidth, kFrameHeight);
        view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_WIDTH);
        host = std::make_unique<GLRenderHost>(glContext());
        director->setRenderHost(host.get());
    }
    void TearDown() override
    {
        // The host is destroyed with the fixture, after TearDown, so the director must let go of
        // it first.
        director->setRenderHost(nullptr);
        UiFixture::TearDown();
    }

    Image* renderedFrame()
    {
        // Changes made to the scene show up in the capture only after a frame has drawn them.
        runFrames(1);
        return host->captureFrame();
    }

    std::unique_ptr<GLRenderHost> host;
};

TEST_F(ScrollViewClippingTest, ChildrenDrawOnlyInsideTheViewWhereverItsParentMoves)
{
    const Color4B red(255, 0, 0, 255);
    const Color4B green(0, 255, 0, 255);
    const Color4B blue(0, 0, 255, 255);
    const Color4B black(0, 0, 0, 255);

    // A popup slid by (-20, -20): the view covers design (80, 80)-(480, 380).
    Node* popup = Node::create();
    popup->setPosition(-20, -20);
    scene->addChild(popup);
    ScrollView* outer = ScrollView::create(Size(400, 300));
    outer->setPosition(100, 100);
    outer->getContainer()->addChild(LayerColor::create(red));
    popup->addChild(outer);
    // A nested view reaching past the outer one's right edge: design (380, 130)-(780, 230).
    ScrollView* inner = ScrollView::create(Size(400, 100));
    // The outer view starts at (80, 80), so the nested one starts at 80 + 300 = 380 and 80 + 50 =
    // 130. The outer edge at x 480 cuts it off.
    inner->setPosition(300, 50);
    inner->getContainer()->addChild(LayerColor::create(green));
    outer->getContainer()->addChild(inner);
    // Drawn after the views, unclipped: design (600, 450)-(700, 550).
    scene->addChild(LayerColor::create(blue, 100, 100));
    scene->getChildren().back()->setPosition(600, 450);

    Image* frame = renderedFrame();
    ASSERT_NE(frame, nullptr);
    struct Probe {
        int x;
        int y; // frame-buffer pixels from the bottom-left
        Color4B expected;
    };
    // In pixels the outer view covers (40, 40) to (240, 190) and the nested one (190, 65) to (390,
    // 115). At y 90 to 112 green therefore ends at x 240: 238 is green and 244 is black. The blue
    // layer covers (300, 225) to (350, 275) and shows that clipping does not last beyond the
    // views.
    const Probe probes[] = {
        {41, 41, red},     {100, 188, red},  {238, 41, red},    {39, 100, black}, {100, 38, black}, {242, 100, black},
        {100, 191, black}, {200, 90, green}, {238, 112, green}, {244, 90, black}, {325, 250, blue},
    };
    for (const Probe& probe : probes) {
        Color4B actual = framePixel(frame, probe.x, probe.y);
        EXPECT_TRUE(actual == probe.expected)
            << probe.x << "," << probe.y << " is " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b);
    }

    // Scrolling moves the content under a fixed clip.
    outer->setContentOffset(Vec2(0, 250));
    frame = renderedFrame();
    EXPECT_TRUE(framePixel(frame, 100, 60) == black);
    EXPECT_TRUE(framePixel(frame, 100, 180) == red);
}

TEST_F(ScrollViewClippingTest, RenderTexturesClipInTheirOwnPixels)
{
    // Render textures map scene units 1:1 to their pixels, whatever the frame's scale.
    ScrollView* list = ScrollView::create(Size(100, 80));
    // In the texture the list covers (50, 50) to (150, 130). With the frame's scale of 0.5 the
    // clip would shrink to (25, 25) to (75, 65), and the probes at (148, 128) and (30, 30) would
    // notice.
    list->setPosition(50, 50);
    list->getContainer()->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    RenderTexture* texture = RenderTexture::create(300, 200);
    ASSERT_NE(texture, nullptr);
    texture->beginWithClear(0, 0, 0, 1);
    // The list has no parent, so it is visited by hand with the identity as parent transform. The
    // visit must stay between beginWithClear() and end() for the drawing to go into the texture.
    list->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    texture->end();
    Image* image = texture->captureImage();
    ASSERT_NE(image, nullptr);
    struct Probe {
        int x;
        int y;
        bool red;
    };
    for (const Probe& probe : {Probe {52, 52, true}, Probe {148, 128, true}, Probe {48, 60, false},
                               Probe {152, 60, false}, Probe {60, 132, false}, Probe {30, 30, false}}) {
        EXPECT_EQ(framePixel(image, probe.x, probe.y).r == 255, probe.red) << probe.x << "," << probe.y;
    }
}

} // namespace
} // namespace platform::uitest
