/*
 * Renders two benchmark scenes at the benchmark's window size and holds each to an upper limit of
 * drawn batches.
 */
#include "tests/support/scenes/BenchmarkScene.h"
#include "tests/support/RenderTestSupport.h"

#include "platform/render/GLRenderHost.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(BatchBudget, AtlasSpritesAndTheMixedSceneStayWithinTheirDrawCalls)
{
    rendertest::host()->setDesignSize(Size(renderbench::WINDOW_WIDTH, renderbench::WINDOW_HEIGHT));
    rendertest::renderFrame("budget-atlas-sprites", renderbench::makeAtlasSprites(2000));
    EXPECT_LE(Renderer::getInstance()->getDrawnBatches(), 2u);
    rendertest::renderFrame("budget-mixed-scene", renderbench::makeMixedScene());
    EXPECT_LE(Renderer::getInstance()->getDrawnBatches(), 25u);
    // The host is shared, so later tests need the usual frame size back. The pool is drained
    // before the atlas its sprites use is unloaded.
    rendertest::host()->setDesignSize(Size(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
    rendertest::drainPool();
    renderbench::unloadAtlas();
}
