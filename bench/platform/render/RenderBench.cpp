#include "platform/base/AutoreleasePool.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/storage/FileUtils.h"
#include "tests/support/scenes/BenchmarkScene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

using namespace platform;

namespace {

struct Frame {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<GLRenderHost> host;
};

Frame& frame()
{
    static Frame instance;
    if (!instance.context) {
        instance.context = HeadlessGLContext::create(renderbench::WINDOW_WIDTH, renderbench::WINDOW_HEIGHT);
        if (!instance.context) {
            std::abort();
        }
        // The engine's shaders are read from the source tree.
        FileUtils::getInstance()->setResourceRoot(PLINKORA_SOURCE_DIR);
        instance.host = std::make_unique<GLRenderHost>(instance.context.get());
        instance.host->setDesignSize(Size(renderbench::WINDOW_WIDTH, renderbench::WINDOW_HEIGHT));
    }
    return instance;
}

// One whole headless frame: clear, visit, render, and wait until the GPU is done.
void renderScene(benchmark::State& state, Node* root)
{
    root->retain();
    AutoreleasePool::getInstance().drain();
    Renderer* renderer = Renderer::getInstance();
    for (auto _ : state) {
        Renderer* queue = frame().host->beginFrame();
        root->visit(queue, AffineTransform::IDENTITY, 0);
        frame().host->endFrame();
        glFinish();
    }
    state.counters["draw_calls"] = static_cast<double>(renderer->getDrawnBatches());
    state.counters["vertices"] = static_cast<double>(renderer->getDrawnVertices());
    root->release();
    if (renderer->getDrawnBatches() == 0 || renderer->getDrawnVertices() == 0) {
        state.SkipWithError("the frame drew nothing");
    }
}

void BM_AtlasSprites2000(benchmark::State& state)
{
    frame();
    renderScene(state, renderbench::makeAtlasSprites(2000));
}

void BM_MixedScene(benchmark::State& state)
{
    frame();
    renderScene(state, renderbench::makeMixedScene());
}

// A window-sized opaque picture, as the grid paper lies behind every screen, drawn with
// linear filtering (0) or nearest (1).
void BM_FullScreenOpaquePicture(benchmark::State& state)
{
    frame();
    std::vector<std::uint8_t> pixels(
        static_cast<std::size_t>(renderbench::WINDOW_WIDTH) * renderbench::WINDOW_HEIGHT * 4, 255);
    for (std::size_t i = 0; i < pixels.size(); i += 4 * 32) {
        pixels[i] = 218;
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, renderbench::WINDOW_WIDTH,
                          renderbench::WINDOW_HEIGHT, Size(renderbench::WINDOW_WIDTH, renderbench::WINDOW_HEIGHT));
    texture->setPremultipliedAlpha(true);
    if (state.range(0) == 1) {
        texture->setAliasTexParameters();
    } else {
        texture->setAntiAliasTexParameters();
    }
    Sprite* sprite = Sprite::createWithTexture(texture);
    texture->release();
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    renderScene(state, sprite);
}

} // namespace

BENCHMARK(BM_FullScreenOpaquePicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A window-sized grid paper saved as PNG, as the paper cache writes each paper on a cold
// start. Goal: at most 15 ms of CPU time, so that the cold start to the first title
// frame stays within 0.3 s.
void BM_SaveWindowSizedPaperPng(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels(
        static_cast<std::size_t>(renderbench::WINDOW_WIDTH) * renderbench::WINDOW_HEIGHT * 4, 255);
    for (int y = 0; y < renderbench::WINDOW_HEIGHT; ++y) {
        for (int x = 0; x < renderbench::WINDOW_WIDTH; ++x) {
            if (x % 32 == 0 || y % 32 == 0) {
                std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * renderbench::WINDOW_WIDTH + x) * 4];
                pixel[0] = 218;
                pixel[1] = 240;
                pixel[2] = 252;
            }
        }
    }
    Image image;
    image.initWithRawData(pixels.data(), renderbench::WINDOW_WIDTH, renderbench::WINDOW_HEIGHT, true);
    const std::string path =
        std::filesystem::temp_directory_path() / ("plinkora_paper_bench_" + std::to_string(::getpid()) + ".png");
    bool saved = true;
    for (auto _ : state) {
        saved = saved && image.saveToFile(path);
    }
    std::filesystem::remove(path);
    if (!saved) {
        state.SkipWithError("the picture was not saved");
    }
}
BENCHMARK(BM_SaveWindowSizedPaperPng)->Unit(benchmark::kMillisecond);

// The shapes of a stage's objects drawn into fresh draw nodes, one shape each (dots,
// bordered boxes, triangles and round-ended segments), and the nodes let go; no GL work.
void BM_DrawNodeShapes(benchmark::State& state)
{
    const Color4F colour(0.2f, 0.6f, 0.9f, 1.0f);
    const Vec2 box[4] = {{-20, -10}, {20, -10}, {20, 10}, {-20, 10}};
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i) {
            DrawNode* dot = DrawNode::create();
            dot->drawDot(Vec2::ZERO, 12.5f, colour);
            DrawNode* rectangle = DrawNode::create();
            rectangle->drawPolygon(box, 4, colour, 1.0f, colour);
            DrawNode* triangle = DrawNode::create();
            triangle->drawTriangle({-15, -15}, {0, 15}, {15, -15}, colour);
            DrawNode* segment = DrawNode::create();
            segment->drawSegment({0, 0}, {40, 10}, 3.0f, colour);
            for (DrawNode* node : {dot, rectangle, triangle, segment}) {
                benchmark::DoNotOptimize(node->getVertexCount());
            }
        }
        AutoreleasePool::getInstance().drain();
    }
}
BENCHMARK(BM_DrawNodeShapes)->Unit(benchmark::kMicrosecond);

// Two level cards clipped as the hub clips them, over a window-sized layer: the stencil a
// card-sized sprite (0), whose clipping stays within the sprite's box, or the same
// rectangle as a draw node (1), whose clipping clears the stencil of the whole window.
// Goal: the sprite stencils' frame below the draw nodes' one.
void BM_ClippedCards(benchmark::State& state)
{
    frame();
    Node* root = Node::create();
    root->addChild(LayerColor::create(Color4B(255, 255, 255, 255)));
    const Size card(560, 316);
    for (int i = 0; i < 2; ++i) {
        const Vec2 corner(60.0f + static_cast<float>(i) * 600.0f, 160.0f);
        Node* stencil = nullptr;
        if (state.range(0) == 0) {
            Sprite* sprite = Sprite::create();
            sprite->setTextureRect(Rect(Vec2::ZERO, card));
            sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
            sprite->setPosition(corner);
            stencil = sprite;
        } else {
            DrawNode* rectangle = DrawNode::create();
            rectangle->drawSolidRect(corner, corner + Vec2(card.width, card.height), Color4F(1, 1, 1, 1));
            stencil = rectangle;
        }
        ClippingNode* clipping = ClippingNode::create(stencil);
        clipping->addChild(LayerColor::create(Color4B(40, 120, 200, 255)));
        root->addChild(clipping);
    }
    renderScene(state, root);
}
BENCHMARK(BM_ClippedCards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_AtlasSprites2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MixedScene)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
