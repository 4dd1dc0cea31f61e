/*
 * Draws strokes into an offscreen frame and reads single pixels back, which ties together the
 * mesh, its shader, the pen texture and the upload to the buffers. The fixture puts its own red
 * texture in front of the game's, so a drawn pixel has one known colour and an untouched one is
 * black. Each drawing test fills a UserLine, renders it through the shared host and samples points
 * just inside and just outside the expected shape. The last two tests look at the bare mesh: what
 * it does when empty, and how its indices follow pushes and pops.
 */
#include "game/system/line/UserLineRenderer.h"
#include "game/system/line/LineData.h"
#include "game/system/line/UserLine.h"
#include "pen/Pen.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/ScratchPath.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using platform::Vec2;

namespace {

constexpr int FRAME_WIDTH = 320;
constexpr int FRAME_HEIGHT = 240;

// The shared headless frame of 320 x 240 design units, resources found as the game finds
// them, and a pure red pencil texture of the running test's own ahead of the game's.
class UserLineRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = sharedRenderHost(FRAME_WIDTH, FRAME_HEIGHT, platform::Size(FRAME_WIDTH, FRAME_HEIGHT));
        folder = scratchPathForTest("user_line");
        // Files left by an earlier run must not be found, so the folder is rebuilt before the
        // texture is written and the search path set.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "res" / "pen_texture");
        // The file takes the name the default pen asks for. Under another name the lookup would go
        // on to the game's own texture and the red checks would fail.
        writeTexture((folder / "res" / "pen_texture" / Pen().getTexture()).string());
        useTestResources({folder.string() + "/"});
    }

    void TearDown() override
    {
        // Drains the pool between tests so that nodes and images waiting there do not pile up.
        // Clearing the search paths keeps the next test from finding this one's texture.
        platform::AutoreleasePool::getInstance().drain();
        platform::FileUtils::getInstance()->setSearchPaths({});
    }

    // Renders the node alone and keeps the frame as <name>.png in the test output folder.
    platform::Image* render(platform::Node* node, const std::string& name)
    {
        platform::Renderer* renderer = host->beginFrame();
        // The node has no scene here, so the identity transform makes its own coordinates the
        // frame's. The dirty flag makes it take that transform on a first visit.
        node->visit(renderer, platform::AffineTransform::IDENTITY, platform::Node::FLAGS_TRANSFORM_DIRTY);
        host->endFrame();
        platform::Image* frame = host->captureFrame();
        EXPECT_TRUE(frame->saveToFile(std::string(PLINKORA_TEST_OUTPUT_DIR) + "/" + name + ".png"));
        return frame;
    }

    // The pixel at (x, y), y counted from the bottom like design units.
    static platform::Color4B pixel(const platform::Image* frame, int x, int y)
    {
        // Image rows run from the top, so y is flipped: y 0 is row 239 and y 239 is row 0. Each
        // pixel takes 4 bytes.
        const std::uint8_t* p =
            frame->getData() + (static_cast<std::size_t>(FRAME_HEIGHT - 1 - y) * FRAME_WIDTH + x) * 4;
        return platform::Color4B(p[0], p[1], p[2], p[3]);
    }

    static void expectColor(const platform::Color4B& actual, int r, int g, int b, const std::string& where)
    {
        // A difference of 3 leaves room for rounding in the shader and the frame's 8 bits. Alpha
        // is not compared.
        EXPECT_NEAR(actual.r, r, 3) << where;
        EXPECT_NEAR(actual.g, g, 3) << where;
        EXPECT_NEAR(actual.b, b, 3) << where;
    }

    std::filesystem::path folder;
    platform::GLRenderHost* host = nullptr;

private:
    // A failed assertion here only leaves this helper, but it counts as fatal, so the test body is
    // not run after SetUp.
    static void writeTexture(const std::string& path)
    {
        constexpr int width = 64;
        constexpr int height = 16;
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < width * height; ++i) {
            pixels.insert(pixels.end(), {255, 0, 0, 255});
        }
        auto* image = new platform::Image();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), width, height, true));
        ASSERT_TRUE(image->saveToFile(path));
        image->release();
    }
};

TEST_F(UserLineRendererTest, StrokeIsDrawnWithItsShaderPenTextureAndColourInOneBatch)
{
    UserLine* line = UserLine::create(Pen());
    ASSERT_NE(line, nullptr);
    ASSERT_NE(line->getRenderer()->getTexture(), nullptr) << "the pen texture comes from res/pen_texture/";
    for (const Vec2& point : {Vec2(40, 120), Vec2(160, 120), Vec2(160, 200)}) {
        line->pushVertex(point);
    }
    platform::Image* frame = render(line, "user_line_stroke");
    EXPECT_EQ(platform::Renderer::getInstance()->getDrawnBatches(), 1u);
    EXPECT_TRUE(line->getRenderer()->hasBuffers());
    // The pencil's grey (0.47) times the red texture.
    expectColor(pixel(frame, 100, 120), 119, 0, 0, "on the first segment");
    // The pencil is 16 wide, so the band covers y 112 to 128: 126 is in it, while 132 further down
    // is not.
    expectColor(pixel(frame, 100, 126), 119, 0, 0, "within half the width");
    // The stroke starts at x 40 and its free end is lengthened by 8, so it reaches back to 32.
    expectColor(pixel(frame, 35, 120), 119, 0, 0, "on the lengthened start");
    expectColor(pixel(frame, 160, 160), 119, 0, 0, "on the second segment");
    expectColor(pixel(frame, 100, 132), 0, 0, 0, "beside the line");
    expectColor(pixel(frame, 250, 200), 0, 0, 0, "not yet drawn");

    // A point added after the first frame reaches the buffers at the next one.
    line->pushVertex(Vec2(260, 200));
    frame = render(line, "user_line_stroke_grown");
    expectColor(pixel(frame, 250, 200), 119, 0, 0, "the new segment");
    expectColor(pixel(frame, 100, 120), 119, 0, 0, "the first segment still");
}

TEST_F(UserLineRendererTest, OnePointIsAWidthSquare)
{
    UserLine* line = UserLine::create(Pen());
    line->pushVertex(Vec2(100, 100));
    platform::Image* frame = render(line, "user_line_dot");
    // The square runs from 92 to 108 on both axes. Sampling near two opposite corners tells it
    // from a round dot of the same width.
    expectColor(pixel(frame, 93, 93), 119, 0, 0, "inside the square's corner");
    expectColor(pixel(frame, 106, 106), 119, 0, 0, "inside the opposite corner");
    expectColor(pixel(frame, 110, 100), 0, 0, 0, "outside the square");
}

TEST_F(UserLineRendererTest, EmptyMeshQueuesNothingAndMakesNoBuffers)
{
    UserLineRenderer* mesh = UserLineRenderer::create(Pen());
    platform::Renderer* renderer = host->beginFrame();
    mesh->visit(renderer, platform::AffineTransform::IDENTITY, platform::Node::FLAGS_TRANSFORM_DIRTY);
    // Has to be asked before endFrame, while commands of this frame would still be waiting in the
    // queue.
    EXPECT_FALSE(renderer->hasQueuedCommands());
    host->endFrame();
    EXPECT_FALSE(mesh->hasBuffers());
}

TEST_F(UserLineRendererTest, QuadsKeepTheirIndexPatternAcrossPushAndPop)
{
    UserLineRenderer* mesh = UserLineRenderer::create(Pen());
    mesh->popRect();
    EXPECT_EQ(mesh->getQuadCount(), 0u) << "popping nothing changes nothing";
    const UserLineRenderer::Quad quad {};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(mesh->pushRect(quad));
    }
    mesh->popRect();
    ASSERT_TRUE(mesh->pushRect(quad));
    // Quad n uses vertices 4n to 4n + 3 in the pattern 3, 2, 0, 3, 0, 1. The third quad was popped
    // and pushed again, so it must start at 8 once more; a base that kept counting would give 12.
    EXPECT_EQ(mesh->getIndices(),
              (std::vector<std::uint16_t> {3, 2, 0, 3, 0, 1, 7, 6, 4, 7, 4, 5, 11, 10, 8, 11, 8, 9}));
    EXPECT_EQ(mesh->getVertices().size(), 12u);
}

} // namespace
