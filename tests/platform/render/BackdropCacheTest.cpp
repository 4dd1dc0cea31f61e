/*
 * Checks a cache that copies a quad once the same texture and corners come back in the next frame.
 * The first test drives the cache by hand and counts how often it calls the draw callback. The
 * second queues whole frames through the renderer and compares pixels, passing each frame's
 * texture and shift to the queueing function through two file-level variables. The texture's
 * reference count shows in both when it has been let go.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/BackdropCache.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;
using rendertest::near;
using rendertest::pixel;

namespace {

const Color4B GREEN(0, 255, 0, 255);
const Color4B BLUE(0, 0, 255, 255);
const Color4B RED(255, 0, 0, 255);

// Points at a test's local texture without holding a reference, so it has to be set before a frame
// is queued and put back to null before that texture goes out of scope.
Texture2D* backdrop = nullptr;
float backdropShift = 0.0f;

// The backdrop over the frame, a red square over it.
void queueFrame(Renderer* renderer)
{
    auto cover = rendertest::solidQuad(backdropShift, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT,
                                       Color4B(255, 255, 255, 255));
    renderer->addQuads(0, backdrop, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, cover.data(), 1,
                       AffineTransform::IDENTITY);
    // Covers 100 to 120 on both axes, so the pixel at (110, 110) tells whether later quads still
    // land over the backdrop.
    auto square = rendertest::solidQuad(100, 100, 20, 20, RED);
    renderer->addQuads(0, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, square.data(), 1,
                       AffineTransform::IDENTITY);
}

} // namespace

TEST(BackdropCache, KeepsAQuadDrawnTheSameTwiceAndFreesItWhenAFrameDrawsNone)
{
    rendertest::context();
    Texture2D texture;
    rendertest::fillSolid(&texture, GREEN);
    BackdropCache::Corners corners = rendertest::solidQuad(0, 0, 10, 10, GREEN);
    BackdropCache::Corners moved = rendertest::solidQuad(1, 0, 10, 10, GREEN);
    BackdropCache cache;
    int drawn = 0;
    // The count runs on over all steps, so each step's drawnIntoCopy is a running total, not the
    // calls of that step.
    auto draw = [&drawn] { ++drawn; };
    struct Step {
        const char* name;
        const BackdropCache::Corners* corners; // null: the frame has no backdrop
        bool copied;
        int drawnIntoCopy;
        bool keptAfterFrame;
    };
    // A copy is filled the second time running that a quad is seen, which raises the count to 1;
    // the third time reuses it and the count stays 1. Moving the quad by one unit starts over, and
    // so does a frame without it.
    const Step steps[] = {
        {"first sight", &corners, false, 0, false},       {"the same again", &corners, true, 1, true},
        {"and again", &corners, true, 1, true},           {"moved", &moved, false, 1, false},
        {"moved, the same again", &moved, true, 2, true}, {"a frame without", nullptr, false, 2, false},
        {"back after a gap", &moved, false, 2, false},
    };
    for (const Step& step : steps) {
        // With null corners the cache is not asked at all, but endFrame still runs, which is how
        // it learns that the frame had no backdrop.
        bool copied = step.corners != nullptr && cache.draw(&texture, *step.corners, draw);
        EXPECT_EQ(copied, step.copied) << step.name;
        EXPECT_EQ(drawn, step.drawnIntoCopy) << step.name;
        cache.endFrame();
        EXPECT_EQ(cache.hasCopy(), step.keptAfterFrame) << step.name;
    }
    EXPECT_EQ(texture.getReferenceCount(), 2u) << "the quad seen last is held";
    cache.clear();
    EXPECT_EQ(texture.getReferenceCount(), 1u);
}

TEST(BackdropCache, FramesShowTheBackdropAsDrawnAndFollowItsChanges)
{
    rendertest::context();
    Texture2D texture;
    rendertest::fillSolid(&texture, GREEN);
    backdrop = &texture;
    struct Step {
        const char* name;
        Color4B refill; // alpha 0: unchanged
        float shift;
        Color4B backdrop; // at (10, 10)
        Color4B corner; // at (0, 0)
    };
    // Only the alpha is tested below, so this value means that the texture keeps its pixels.
    const Color4B keep(0, 0, 0, 0);
    const Color4B clearColour(0, 0, 0, 255);
    const Step steps[] = {
        {"drawn", keep, 0, GREEN, GREEN},
        {"copied", keep, 0, GREEN, GREEN},
        {"copied again", keep, 0, GREEN, GREEN},
        {"new pixels", BLUE, 0, BLUE, BLUE},
        {"new pixels kept", keep, 0, BLUE, BLUE},
        // Short of the left edge: drawn as it is, over the frame's clear colour.
        {"moved off the edge", keep, 5, BLUE, clearColour},
        {"moved off the edge again", keep, 5, BLUE, clearColour},
    };
    for (const Step& step : steps) {
        // The texture object and the corners stay the same here; only the pixels differ, so a copy
        // matched on those two alone would still show green.
        if (step.refill.a != 0) {
            rendertest::fillSolid(&texture, step.refill);
        }
        backdropShift = step.shift;
        Image* frame = rendertest::renderCommands(std::string("backdrop-") + step.name, queueFrame);
        // The tolerance is 0, so a frame shown from the copy must match the directly drawn one
        // exactly.
        EXPECT_TRUE(near(pixel(frame, 10, 10), step.backdrop, 0))
            << step.name << ": " << rendertest::describe(pixel(frame, 10, 10));
        EXPECT_TRUE(near(pixel(frame, 0, 0), step.corner, 0))
            << step.name << ": " << rendertest::describe(pixel(frame, 0, 0));
        EXPECT_TRUE(near(pixel(frame, 110, 110), RED, 0)) << step.name << ": what is drawn over it";
    }
    backdrop = nullptr;
    rendertest::renderCommands("backdrop-none", [](Renderer*) {});
    EXPECT_EQ(texture.getReferenceCount(), 1u) << "let go after a frame without it";
}
