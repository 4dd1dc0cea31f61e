/*
 * Checks which pixels a clipping node lets through, for stencils made of drawn shapes, plain
 * squares and textured sprites. Most tests put a layer as large as the frame under a clipping
 * node, render the tree once and read single pixels, so the layer's colour marks where the mask is
 * open and black where it is shut. Two tests compare every pixel instead, one against computed
 * geometry and one against a second rendering. Each test drains the pool when it is done with a
 * scene, and the tests that loop do so in every round.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

namespace {

const Color4B BLACK(0, 0, 0, 255);
const Color4B RED(255, 0, 0, 255);

DrawNode* rectStencil(float x, float y, float w, float h)
{
    DrawNode* stencil = DrawNode::create();
    stencil->drawSolidRect({x, y}, {x + w, y + h}, Color4F(1, 1, 1, 1));
    return stencil;
}

// The layer spans the whole frame, so the stencil alone decides where the fill appears. The alpha
// threshold and inversion keep their defaults unless the caller changes them on the returned node.
ClippingNode* clipOver(Node* stencil, const Color4B& fill)
{
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->addChild(LayerColor::create(fill, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
    return clip;
}

// 4 x 1 texels of alpha 0, 1/255, 128/255 and 1 (white, straight alpha).
Sprite* alphaStencil()
{
    const std::uint8_t pixels[4 * 4] = {255, 255, 255, 0, 255, 255, 255, 1, 255, 255, 255, 128, 255, 255, 255, 255};
    Image image;
    image.initWithRawData(pixels, 4, 1, false);
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    // Without smoothing each texel stays one flat block. At scale 20, texel n covers x from 20n to
    // 20n + 20 and y from 0 to 20, so a probe in a block's middle reads exactly one alpha value.
    texture->setAliasTexParameters();
    texture->autorelease();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setScale(20.0f);
    return sprite;
}

// One pixel to read, the colour it should have, and the words that name it in a failure message.
struct Probe {
    int x, y;
    Color4B expected;
    const char* what;
};

void expectProbes(Image* frame, const std::vector<Probe>& probes)
{
    for (const Probe& probe : probes) {
        Color4B actual = pixel(frame, probe.x, probe.y);
        EXPECT_TRUE(near(actual, probe.expected)) << probe.what << ": " << describe(actual);
    }
}

// An opaque white square centred on (x, y).
Sprite* squareStencil(float x, float y, float side, float rotation)
{
    // No texture is given, so the size comes from the texture rect and the square is solid.
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, side, side));
    sprite->setPosition(x, y);
    sprite->setRotation(rotation);
    return sprite;
}

} // namespace

TEST(ClippingNode, SpriteStencilsOfSiblingsKeepToTheirOwnPixels)
{
    Node* root = Node::create();
    root->addChild(clipOver(squareStencil(40, 40, 40, 0), RED));
    // Turned by 45 degrees, a square of side 40 reaches about 28 from its centre along the axes.
    // The pixel at (170, 62) is 22 above the centre, which an upright square, reaching 20, would
    // miss. The pixel at (146, 16) is 24 off on both axes: within the bounding box but outside the
    // turned square.
    root->addChild(clipOver(squareStencil(170, 40, 40, 45), Color4B(0, 255, 0, 255)));
    Sprite* unscaled = squareStencil(100, 150, 40, 0);
    // An empty stencil must hide its layer completely; if it were skipped as having nothing to
    // draw, the blue layer would fill the frame.
    unscaled->setScale(0);
    root->addChild(clipOver(unscaled, Color4B(0, 0, 255, 255)));
    Image* frame = rendertest::renderFrame("clip-sprite-siblings", root);

    const std::vector<Probe> probes = {
        {40, 40, RED, "first stencil"},
        {170, 40, {0, 255, 0, 255}, "second stencil"},
        {170, 62, {0, 255, 0, 255}, "second stencil's top corner"},
        {146, 16, BLACK, "second stencil's box outside its square"},
        {100, 150, BLACK, "a stencil scaled to nothing"},
        {250, 200, BLACK, "outside every stencil"},
    };
    expectProbes(frame, probes);
    rendertest::drainPool();
}

TEST(ClippingNode, AlphaThresholdDecidesWhatMasks)
{
    struct Case {
        float threshold;
        bool shown[4];
    };
    // At 0.01 the texel of alpha 1/255, about 0.004, is masked out while 128/255, about 0.5,
    // passes. At 1 even the clear texel masks, so the stencil's whole rectangle counts. A negative
    // threshold lets every alpha pass.
    const Case cases[] = {
        {0.01f, {false, false, true, true}}, {1.0f, {true, true, true, true}}, {-0.5f, {true, true, true, true}}};
    for (const Case& c : cases) {
        Node* root = Node::create();
        ClippingNode* clip = clipOver(alphaStencil(), RED);
        clip->setAlphaThreshold(c.threshold);
        root->addChild(clip);
        Image* frame = rendertest::renderFrame("clip-threshold", root);
        for (int texel = 0; texel < 4; ++texel) {
            // Reads the middle of each 20 pixel block: x is 10, 30, 50 and 70.
            Color4B actual = pixel(frame, texel * 20 + 10, 10);
            EXPECT_TRUE(near(actual, c.shown[texel] ? RED : BLACK))
                << "threshold " << c.threshold << " texel " << texel << ": " << describe(actual);
        }
        EXPECT_TRUE(near(pixel(frame, 10, 30), BLACK)) << "above the stencil";
        rendertest::drainPool();
    }
}

TEST(ClippingNode, StencilsThatDrawNoColourStillClipAtFullThreshold)
{
    struct Case {
        const char* name;
        bool clearTexelOnly;
        std::uint8_t opacity;
    };
    // Both stencils would leave no visible colour if drawn normally, one because its only texel is
    // clear, the other because its opacity is 0. The threshold is left alone here, so their
    // rectangles must still mask; dropping such sprites as invisible would lose the clipping
    // shape.
    const Case cases[] = {{"a clear texel", true, 255}, {"opacity 0", false, 0}};
    for (const Case& c : cases) {
        Sprite* stencil = alphaStencil();
        if (c.clearTexelOnly) {
            // Keeps just the first texel, of alpha 0, which at scale 20 still covers the probe at
            // (10, 10).
            stencil->setTextureRect(Rect(0, 0, 1, 1));
        }
        stencil->setOpacity(c.opacity);
        Node* root = Node::create();
        root->addChild(clipOver(stencil, RED));
        Image* frame = rendertest::renderFrame("clip-no-colour", root);
        EXPECT_TRUE(near(pixel(frame, 10, 10), RED)) << c.name << ": " << describe(pixel(frame, 10, 10));
        EXPECT_TRUE(near(pixel(frame, 10, 30), BLACK)) << c.name << ": above the stencil";
        rendertest::drainPool();
    }
}

TEST(ClippingNode, AlphaTestedStencilKeepsItsShapeWhereItsTexelsAreOpaque)
{
    // 16 x 16 white texels, opaque but for a clear 4 x 4 corner at the bottom left.
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
    // Rows are stored from the top down, so rows 12 to 15 end up at the bottom of the sprite.
    for (int y = 12; y < 16; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::fill_n(&pixels[static_cast<std::size_t>(y * 16 + x) * 4], 4, 0);
        }
    }
    struct Case {
        const char* name;
        std::uint8_t opacity;
        Color4B middle;
    };
    // The sprite's opacity counts in the alpha test: 100/255 is about 0.39, below the threshold of
    // 0.5, so even opaque texels stop masking and nothing of the layer shows.
    const Case cases[] = {{"opaque", 255, RED}, {"faded below the threshold", 100, BLACK}};
    for (const Case& c : cases) {
        auto* texture = new Texture2D();
        texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 16, 16, Size(16, 16));
        texture->setAliasTexParameters();
        texture->autorelease();
        Sprite* stencil = Sprite::createWithTexture(texture);
        stencil->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        stencil->setScale(10.0f);
        stencil->setOpacity(c.opacity);
        ClippingNode* clip = clipOver(stencil, RED);
        clip->setAlphaThreshold(0.5f);
        Node* root = Node::create();
        root->addChild(clip);
        Image* frame = rendertest::renderFrame("clip-opaque-texels", root);
        // At scale 10 the stencil covers 0 to 160 on both axes and the clear corner 0 to 40. The
        // pixel at (45, 20) is just right of that corner, so it catches a mask that cuts away too
        // much.
        const std::vector<Probe> probes = {
            {80, 80, c.middle, "the middle"},        {150, 150, c.middle, "the top right corner"},
            {20, 20, BLACK, "the clear corner"},     {45, 20, c.middle, "beside the clear corner"},
            {200, 80, BLACK, "outside the stencil"},
        };
        SCOPED_TRACE(c.name);
        expectProbes(frame, probes);
        rendertest::drainPool();
    }
}

TEST(ClippingNode, AlphaTestedStencilCutIntoCellsLeavesNoGap)
{
    // 64 x 48 opaque white texels with a clear 4 x 4 hole in the middle, drawn at three
    // times its size about the frame's centre: upright, its cells are cut to the hole's
    // blocks and joined again; turned, they stay one grid. Inverted, the opaque cells keep
    // the layer off.
    constexpr int WIDE = 64;
    constexpr int HIGH = 48;
    constexpr int SCALE = 3;
    std::vector<std::uint8_t> pixels(WIDE * HIGH * 4, 255);
    // Clears rows 22 to 25, columns 30 to 33: four texels of four bytes in each row.
    for (int y = HIGH / 2 - 2; y < HIGH / 2 + 2; ++y) {
        std::fill_n(&pixels[static_cast<std::size_t>(y * WIDE + WIDE / 2 - 2) * 4], 4 * 4, 0);
    }
    struct Case {
        float rotation;
        bool inverted;
    };
    // Four rounds, each with its own texture and scene, so nothing is carried over in the texture
    // object from one rotation to the next.
    for (const Case& c : {Case {0, false}, Case {90, false}, Case {0, true}, Case {90, true}}) {
        const float rotation = c.rotation;
        auto* texture = new Texture2D();
        texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, WIDE, HIGH,
                              Size(WIDE, HIGH));
        texture->setAliasTexParameters();
        texture->autorelease();
        Sprite* stencil = Sprite::createWithTexture(texture);
        stencil->setScale(SCALE);
        stencil->setRotation(rotation);
        stencil->setPosition(rendertest::FRAME_WIDTH / 2.0f, rendertest::FRAME_HEIGHT / 2.0f);
        ClippingNode* clip = clipOver(stencil, RED);
        clip->setAlphaThreshold(0.5f);
        clip->setInverted(c.inverted);
        Node* root = Node::create();
        root->addChild(clip);
        Image* frame = rendertest::renderFrame("clip-cells", root);
        const bool turned = rotation != 0.0f;
        // A quarter turn swaps the sides. Upright the half sizes are 96 and 72 pixels, turned they
        // are 72 and 96. The swap holds for 0 and 90 degrees only; another angle would need a
        // different test of what is inside.
        const int halfWide = (turned ? HIGH : WIDE) * SCALE / 2;
        const int halfHigh = (turned ? WIDE : HIGH) * SCALE / 2;
        // Half the hole's side: four texels at scale 3 make 12 pixels, so it reaches 6 from the
        // centre.
        const int hole = 2 * SCALE;
        // Wrong pixels are counted and reported once, as a check on each pixel could flood the
        // output with failures.
        int wrong = 0;
        for (int y = 0; y < rendertest::FRAME_HEIGHT; ++y) {
            for (int x = 0; x < rendertest::FRAME_WIDTH; ++x) {
                // Pixels' centres from the frame's centre; those within a pixel of an edge
                // may go either way.
                const float dx = std::fabs(x + 0.5f - rendertest::FRAME_WIDTH / 2.0f);
                const float dy = std::fabs(y + 0.5f - rendertest::FRAME_HEIGHT / 2.0f);
                auto near_edge = [](float d, int edge) { return std::fabs(d - static_cast<float>(edge)) < 1.0f; };
                // The hole's edges are left out only beside the hole itself. A pixel with dx 6.5
                // and dy 50 lies on the line of the hole's side but far above or below it, so it
                // is still checked; a gap between cells along that line would otherwise go unseen.
                if (near_edge(dx, halfWide) || near_edge(dy, halfHigh) || (near_edge(dx, hole) && dy < hole + 1) ||
                    (near_edge(dy, hole) && dx < hole + 1)) {
                    continue;
                }
                const bool inside = dx < halfWide && dy < halfHigh && !(dx < hole && dy < hole);
                // The layer shows inside the opaque part, or outside it when inverted, so
                // comparing the two flags covers both cases.
                wrong += near(pixel(frame, x, y), inside != c.inverted ? RED : BLACK) ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels wrong, rotation " << rotation << (c.inverted ? ", inverted" : "");
        rendertest::drainPool();
    }
}

TEST(ClippingNode, AStencilFollowsItsTextureFromFrameToFrame)
{
    // One texture drawn twice as the stencil: first clear in its left half, then opaque.
    std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y) {
        std::fill_n(&pixels[static_cast<std::size_t>(y * 16) * 4], 8 * 4, 0);
    }
    // Not autoreleased like the other textures: it has to outlive the drain at the end of the
    // first round, so the test keeps its own reference and releases it after the loop.
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 16, 16, Size(16, 16));
    texture->setAliasTexParameters();
    // The colour expected in the left half: black in the first round while those texels are clear,
    // red in the second once they are opaque.
    for (const Color4B& left : {BLACK, RED}) {
        Sprite* stencil = Sprite::createWithTexture(texture);
        stencil->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        stencil->setScale(10.0f);
        ClippingNode* clip = clipOver(stencil, RED);
        clip->setAlphaThreshold(0.5f);
        Node* root = Node::create();
        root->addChild(clip);
        Image* frame = rendertest::renderFrame("clip-follows", root);
        // At scale 10 the halves meet at x 80, so x 40 and x 120 are their middles. The right half
        // is opaque both times and shows that the stencil is drawn at all.
        EXPECT_TRUE(near(pixel(frame, 40, 80), left)) << describe(pixel(frame, 40, 80));
        EXPECT_TRUE(near(pixel(frame, 120, 80), RED)) << describe(pixel(frame, 120, 80));
        rendertest::drainPool();
        // The same texture object gets new pixels between frames. If anything worked out from the
        // old ones were still used, such as which parts are opaque, the left half would stay black
        // in the second round.
        std::fill(pixels.begin(), pixels.end(), 255);
        texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 16, 16, Size(16, 16));
    }
    texture->release();
}

TEST(ClippingNode, NestsInvertsAndRestoresTheStencil)
{
    Node* root = Node::create();
    ClippingNode* inverted = clipOver(rectStencil(200, 0, 50, 50), Color4B(0, 0, 255, 255));
    inverted->setInverted(true);
    root->addChild(inverted);
    ClippingNode* outer = clipOver(rectStencil(0, 0, 100, 100), RED);
    ClippingNode* inner = clipOver(rectStencil(50, 50, 100, 100), Color4B(0, 255, 0, 255));
    // The inner stencil covers 50 to 150 and the outer one 0 to 100, so green may show only from
    // 50 to 100. At (125, 125) the inner stencil alone would allow green, but the outer one shuts
    // it out and the blue drawn earlier remains.
    outer->addChild(inner);
    root->addChild(outer);
    // Drawn after both: nothing clips it any more.
    root->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 10, 10));
    Image* frame = rendertest::renderFrame("clip-nested", root);

    const std::vector<Probe> probes = {
        {25, 25, RED, "outer only"},
        {75, 75, {0, 255, 0, 255}, "inside both"},
        {125, 125, {0, 0, 255, 255}, "inner stencil outside the outer one"},
        {225, 25, BLACK, "inside the inverted stencil"},
        {300, 200, {0, 0, 255, 255}, "outside the inverted stencil"},
        {5, 5, {255, 255, 255, 255}, "unclipped after the clipping nodes"},
    };
    expectProbes(frame, probes);
    rendertest::drainPool();
}

TEST(ClippingNode, WorksInsideARenderTexture)
{
    RenderTexture* target = RenderTexture::create(64, 64);
    // An assertion rather than an expectation, since the target is used right below.
    ASSERT_NE(target, nullptr);
    Node* card = Node::create();
    ClippingNode* outer = clipOver(rectStencil(0, 0, 40, 40), RED);
    outer->addChild(clipOver(rectStencil(20, 20, 40, 40), Color4B(0, 255, 0, 255)));
    card->addChild(outer);
    target->beginWithClear(0, 0, 0, 1);
    // The tree is visited by hand between begin and end, so that its commands go to the render
    // texture and not to the frame.
    card->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    target->end();

    Node* root = Node::create();
    Sprite* shown = Sprite::createWithTexture(target->getTexture());
    // The texture's rows run the other way up from an ordinary image's, so the sprite is flipped
    // to show the scene upright.
    shown->setFlippedY(true);
    shown->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    shown->setPosition(100, 100);
    root->addChild(shown);
    Image* frame = rendertest::renderFrame("clip-in-render-texture", root);
    // The sprite's corner is at (100, 100), so taking 100 off gives the place in the target. There
    // (10, 10) is in the outer stencil only, (30, 30) in both, (50, 50) in the inner one only and
    // (50, 10) in neither.
    EXPECT_TRUE(near(pixel(frame, 110, 110), RED)) << describe(pixel(frame, 110, 110));
    EXPECT_TRUE(near(pixel(frame, 130, 130), Color4B(0, 255, 0, 255))) << describe(pixel(frame, 130, 130));
    EXPECT_TRUE(near(pixel(frame, 150, 150), BLACK));
    EXPECT_TRUE(near(pixel(frame, 150, 110), BLACK));
    rendertest::drainPool();
}

TEST(ClippingNode, InvertedClippingDrawsItsLayerOutsideTheStencilAheadOfItWithTheSamePixels)
{
    // A faded layer over the frame under an inverted clipping, alone and inside a clipping
    // whose stencil covers the frame: alone, the layer's parts outside the stencil's box are
    // drawn ahead of the stencil unless an earlier child is under them; nested, it stays
    // whole. Either way every pixel is the same.
    struct Case {
        const char* name;
        // A function and not a node, because every case builds two scenes and each needs a stencil
        // of its own.
        Node* (*stencil)();
        bool childUnderLayer;
        // A pixel the stencil hides the layer on, and whether it does.
        int x, y;
        bool hidden;
    };
    // The casts give each lambda the return type Node*, without which it would not convert to the
    // function pointer in Case.
    const Case cases[] = {
        {"upright stencil", [] { return static_cast<Node*>(rectStencil(100, 60, 80, 50)); }, false, 140, 85, true},
        {"turned stencil", [] { return static_cast<Node*>(squareStencil(200, 120, 60, 30)); }, false, 200, 120, true},
        {"stencil that draws nothing", [] { return static_cast<Node*>(DrawNode::create()); }, false, 140, 85, false},
        {"child under the layer", [] { return static_cast<Node*>(rectStencil(100, 60, 80, 50)); }, true, 140, 85, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto makeScene = [&c](bool nested) {
            ClippingNode* inverted = ClippingNode::create(c.stencil());
            inverted->setInverted(true);
            if (c.childUnderLayer) {
                DrawNode* under = DrawNode::create();
                under->drawSolidRect({10, 10}, {30, 30}, Color4F(1, 0, 0, 1));
                inverted->addChild(under);
            }
            inverted->addChild(
                LayerColor::create(Color4B(0, 0, 128, 128), rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
            Node* root = Node::create();
            if (nested) {
                // This stencil covers the whole frame and so hides nothing; it is there only to
                // make the inverted clipping a nested one.
                ClippingNode* covering =
                    ClippingNode::create(rectStencil(0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
                covering->addChild(inverted);
                root->addChild(covering);
            } else {
                root->addChild(inverted);
            }
            return root;
        };
        Image* nested = rendertest::renderFrame("clip-inverted-nested", makeScene(true));
        // Holds the first image across the second rendering, as both are compared afterwards; the
        // matching release is at the end of the round.
        nested->retain();
        Image* alone = rendertest::renderFrame("clip-inverted-alone", makeScene(false));
        int differing = 0;
        for (int y = 0; y < rendertest::FRAME_HEIGHT; ++y) {
            for (int x = 0; x < rendertest::FRAME_WIDTH; ++x) {
                // Compared for equality without any tolerance, so even a rounding difference
                // between the two ways of drawing counts.
                differing += pixel(alone, x, y) == pixel(nested, x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0);
        // A pixel outside all the stencils in the table. Blue 128 at alpha 128 over black gives
        // 128 * 128 / 255, about 64.
        const Color4B faded = pixel(alone, 300, 230);
        EXPECT_TRUE(near(faded, Color4B(0, 0, 64, 255))) << describe(faded);
        // An inverted stencil that draws nothing hides nothing, so that case expects the faded
        // colour. With the red child below, the layer lets 127/255 of the red through and adds its
        // own 64 of blue; losing the order of the two would change this pixel.
        expectProbes(alone, {{c.x, c.y, c.hidden ? BLACK : faded, "where the stencil draws"},
                             {20, 20, c.childUnderLayer ? Color4B(128, 0, 64, 255) : faded, "under the layer"}});
        nested->release();
        rendertest::drainPool();
    }
}
