/*
 * Queues commands on the shared Renderer by hand, renders them and checks both the resulting
 * pixels and the batch and vertex counts. Pixels show that the picture is right; the counts show
 * whether commands were joined, left out or cut. Most tests hand a queueing callback to
 * renderCommands, which runs it and returns the frame as an Image. Some case tables hold plain
 * function pointers, whose lambdas can't capture, so these reach their textures through static
 * variables set beforehand. The textures made by the helpers are autoreleased, so a test drains
 * the pool only after its last render.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/GLStateCache.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using rendertest::near;
using rendertest::pixel;
using rendertest::solidQuad;

namespace {

const Color4B RED(255, 0, 0, 255);
const Color4B GREEN(0, 255, 0, 255);
const Color4B BLUE(0, 0, 255, 255);

// Queues one untransformed quad of a single colour. With no texture it is a plain coloured quad,
// and the null program state leaves the choice of program to the renderer. Colours are taken as
// premultiplied under the default blending, so Color4B(0, 0, 128, 128) is half-transparent full
// blue. A refused command is reported as a failure.
void addSolid(Renderer* renderer, float z, float x, float y, float w, float h, const Color4B& color,
              Texture2D* texture = nullptr, const BlendFunc& blend = BlendFunc::ALPHA_PREMULTIPLIED)
{
    auto quad = solidQuad(x, y, w, h, color);
    ASSERT_TRUE(renderer->addQuads(z, texture, nullptr, blend, quad.data(), 1, AffineTransform::IDENTITY));
}

Texture2D* makeTexture(const Color4B& color)
{
    auto* texture = new Texture2D();
    rendertest::fillSolid(texture, color);
    texture->autorelease();
    return texture;
}

// 16 x 4 texels: the left 8 columns clear, the right 8 red.
Texture2D* halfClearTexture()
{
    std::vector<std::uint8_t> pixels(16 * 4 * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // i / 4 is the texel and its remainder by 16 the column: byte 100 is texel 25, row 1,
        // column 9, hence red.
        if ((i / 4) % 16 >= 8) {
            pixels[i] = 255;
            pixels[i + 3] = 255;
        }
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 16, 4, Size(16, 4));
    texture->autorelease();
    return texture;
}

// Two quads side by side showing the texture's columns [0, 16 * uRight) stretched.
void addHalfClearQuads(Renderer* renderer, float uRight)
{
    static Texture2D* texture = nullptr;
    texture = halfClearTexture();
    std::array<Vertex, 8> quads;
    for (int quad = 0; quad < 2; ++quad) {
        auto corners = solidQuad(static_cast<float>(quad) * 60.0f, 0, 50, 50, Color4B(255, 255, 255, 255));
        for (int i = 0; i < 4; ++i) {
            // Corners run lower left, lower right, upper left, upper right: odd ones take the
            // right u, the first two the bottom v of 1. With uRight 6/16 the first quad spans
            // columns 0 to 6 and the second, moved on by 8, columns 8 to 14.
            corners[i].u = (i % 2 == 0) ? 0.0f : uRight;
            corners[i].v = (i < 2) ? 1.0f : 0.0f;
            quads[quad * 4 + i] = corners[i];
        }
    }
    // The second quad shows the red half.
    for (int i = 4; i < 8; ++i) {
        quads[i].u += 0.5f;
    }
    ASSERT_TRUE(renderer->addQuads(0, texture, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quads.data(), 2,
                                   AffineTransform::IDENTITY));
}

} // namespace

TEST(Renderer, OrdersByGlobalZThenArrival)
{
    Image* frame = rendertest::renderCommands("order", [](Renderer* renderer) {
        // Queued top-most first: z decides, not the order of arrival.
        addSolid(renderer, 1.0f, 10, 10, 40, 40, BLUE);
        addSolid(renderer, 0.0f, 10, 10, 40, 40, GREEN);
        addSolid(renderer, -1.0f, 10, 10, 60, 60, RED);
        // Within z 0 the later command draws on top.
        addSolid(renderer, 0.0f, 100, 10, 40, 40, RED);
        addSolid(renderer, 0.0f, 100, 10, 40, 40, GREEN);
    });
    // (20, 20) lies in all three overlapping squares, so blue on top proves the z order; (60, 60)
    // is reached only by the red one, which ends at 70.
    EXPECT_TRUE(near(pixel(frame, 20, 20), BLUE)) << rendertest::describe(pixel(frame, 20, 20));
    EXPECT_TRUE(near(pixel(frame, 60, 60), RED));
    EXPECT_TRUE(near(pixel(frame, 120, 20), GREEN));
    // Design units map to frame pixels 1:1 and y points up.
    EXPECT_TRUE(near(pixel(frame, 9, 9), Color4B(0, 0, 0, 255)));
    // Squares take in their lower edge and leave out their upper one: 10 + 60 = 70, so 69 is the
    // last red pixel and 70 is background.
    EXPECT_TRUE(near(pixel(frame, 69, 69), RED));
    EXPECT_TRUE(near(pixel(frame, 70, 70), Color4B(0, 0, 0, 255)));
    rendertest::drainPool();
}

TEST(Renderer, BatchesConsecutiveCommandsWithTheSameState)
{
    struct Case {
        const char* name;
        void (*queue)(Renderer*);
        std::size_t batches;
    };
    static Texture2D* first = nullptr;
    static Texture2D* second = nullptr;
    first = makeTexture(RED);
    second = makeTexture(GREEN);
    const Case cases[] = {
        {"one texture",
         [](Renderer* r) {
             for (int i = 0; i < 300; ++i)
                 addSolid(r, 0, float(i % 300), 0, 5, 5, RED, first);
         },
         1},
        {"alternating textures",
         [](Renderer* r) {
             for (int i = 0; i < 10; ++i)
                 addSolid(r, 0, float(i), 0, 5, 5, RED, i % 2 ? first : second);
         },
         10},
        {"blend change",
         [](Renderer* r) {
             // The third quad has the state of the first, but joining them would draw it before
             // the additive one, so the three stay apart.
             addSolid(r, 0, 0, 0, 5, 5, RED, first);
             addSolid(r, 0, 6, 0, 5, 5, RED, first, BlendFunc::ADDITIVE);
             addSolid(r, 0, 12, 0, 5, 5, RED, first);
         },
         3},
        // Sorting by z brings equal states together again.
        {"z regroups",
         [](Renderer* r) {
             // Sorted, this is the z 0 quad and then the two of z 1, which share a texture: 2
             // batches where arrival order would need 3.
             addSolid(r, 1, 0, 0, 5, 5, RED, first);
             addSolid(r, 0, 6, 0, 5, 5, RED, second);
             addSolid(r, 1, 12, 0, 5, 5, RED, first);
         },
         2},
        {"custom command splits and counts",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, 5, 5, RED, first);
             r->addCustom(
                 0,
                 [](Renderer* renderer, const AffineTransform&, std::uint32_t) {
                     // A callback draws outside the renderer's sight, so it reports its own
                     // counts: this one and the quad on either side make 3.
                     renderer->addDrawnBatches(1);
                     renderer->addDrawnVertices(6);
                 },
                 AffineTransform::IDENTITY);
             addSolid(r, 0, 0, 0, 5, 5, RED, first);
         },
         3},
        {"over 16-bit indices",
         [](Renderer* r) {
             // 17000 quads have 68000 vertices, and a 16-bit index reaches 65536, or 16384 quads,
             // so the run has to be split in two.
             for (int i = 0; i < 17000; ++i)
                 addSolid(r, 0, float(i % 300), float(i / 300), 1, 1, RED, first);
         },
         2},
    };
    for (const Case& c : cases) {
        rendertest::renderCommands(std::string("batches-") + c.name, c.queue);
        EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), c.batches) << c.name;
    }
    rendertest::drainPool();
}

TEST(Renderer, CountsVertices)
{
    rendertest::renderCommands("vertices", [](Renderer* renderer) {
        for (int i = 0; i < 7; ++i) {
            addSolid(renderer, 0, static_cast<float>(i) * 6, 0, 5, 5, RED);
        }
    });
    // 7 quads of 4 corners: a corner shared by both triangles counts once.
    EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), 28u);
}

TEST(Renderer, GroupsOrderTheirOwnCommandsAndRunInPlace)
{
    Image* frame = rendertest::renderCommands("groups", [](Renderer* renderer) {
        addSolid(renderer, 0, 10, 10, 50, 50, RED);
        // The argument is the z of the group as a whole among the commands outside it; the z
        // values inside are compared only with each other.
        renderer->pushGroup(0);
        // Inside the group z 5 still draws after z 0, but the whole group sits
        // between the two z 0 commands outside it.
        addSolid(renderer, 5, 10, 10, 30, 30, BLUE);
        addSolid(renderer, 0, 10, 10, 40, 40, GREEN);
        renderer->popGroup();
        addSolid(renderer, 0, 50, 50, 10, 10, Color4B(255, 255, 255, 255));
    });
    EXPECT_TRUE(near(pixel(frame, 15, 15), BLUE));
    EXPECT_TRUE(near(pixel(frame, 45, 45), GREEN));
    EXPECT_TRUE(near(pixel(frame, 55, 55), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(near(pixel(frame, 55, 15), RED));
}

TEST(Renderer, DrawsCorrectlyAfterACustomCommandChangesGLState)
{
    Image* frame = rendertest::renderCommands("custom-state", [](Renderer* renderer) {
        addSolid(renderer, 0, 10, 10, 20, 20, GREEN);
        renderer->addCustom(
            0,
            [](Renderer*, const AffineTransform&, std::uint32_t) {
                // Leave foreign state behind: another program, texture, blend and buffers.
                GLProgram* other = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_POSITION_COLOR);
                glUseProgram(other->getProgram());
                glBindTexture(GL_TEXTURE_2D, 0);
                // With both factors zero, whatever is drawn comes out black, so the second green
                // quad shows only if the renderer sets its blending again.
                glBlendFunc(GL_ZERO, GL_ZERO);
                glBindBuffer(GL_ARRAY_BUFFER, 0);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
            },
            AffineTransform::IDENTITY);
        addSolid(renderer, 0, 40, 10, 20, 20, GREEN);
    });
    EXPECT_TRUE(near(pixel(frame, 20, 20), GREEN));
    EXPECT_TRUE(near(pixel(frame, 50, 20), GREEN)) << rendertest::describe(pixel(frame, 50, 20));
}

TEST(Renderer, AppliesTheTransformAndRefusesBadCommands)
{
    Image* frame = rendertest::renderCommands("transform", [](Renderer* renderer) {
        auto quad = solidQuad(0, 0, 10, 10, RED);
        // Scales x by 2 and y by 3, then moves by (100, 50): the corner (10, 10) goes to (120,
        // 80), so (119, 79) is inside and (121, 79) is not.
        AffineTransform moveAndScale {2, 0, 0, 3, 100, 50};
        renderer->addQuads(0, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quad.data(), 1, moveAndScale);
        // Four vertices have indices 0 to 3, so 4 would read past them.
        const std::uint16_t outOfRange[3] = {0, 1, 4};
        EXPECT_FALSE(renderer->addTriangles(0, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, quad.data(), 4,
                                            outOfRange, 3, AffineTransform::IDENTITY));
        // One quad more than a command may hold; it is refused whole, not cut short.
        std::vector<Vertex> huge(Renderer::MAX_COMMAND_VERTICES + 4);
        EXPECT_FALSE(renderer->addQuads(0, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, huge.data(),
                                        huge.size() / 4, AffineTransform::IDENTITY));
    });
    EXPECT_TRUE(near(pixel(frame, 101, 51), RED));
    EXPECT_TRUE(near(pixel(frame, 119, 79), RED));
    EXPECT_TRUE(near(pixel(frame, 121, 79), Color4B(0, 0, 0, 255)));
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 1u);
}

TEST(Renderer, RunsPostRenderTasksAfterTheCommands)
{
    std::vector<int> order;
    static std::vector<int>* log = nullptr;
    log = &order;
    rendertest::renderCommands("tasks", [](Renderer* renderer) {
        // Queued ahead of the command that logs 1, yet it has to log after it.
        renderer->addPostRenderTask([] { log->push_back(2); });
        renderer->addCustom(
            0, [](Renderer*, const AffineTransform&, std::uint32_t) { log->push_back(1); }, AffineTransform::IDENTITY);
    });
    EXPECT_EQ(order, (std::vector<int> {1, 2}));
    EXPECT_FALSE(Renderer::getInstance()->hasQueuedCommands());
}

// The renderer saves work by dropping commands whose result can't be seen. Each case pairs the
// number of batches left with two pixels, so a command dropped wrongly shows as a wrong colour and
// one kept needlessly as a wrong count.
TEST(Renderer, LeavesOutWhatIsCoveredOrTransparentAndKeepsEveryPixel)
{
    struct Case {
        const char* name;
        void (*queue)(Renderer*);
        std::size_t batches;
        Color4B inside; // at (10, 10)
        Color4B corner; // at (319, 239)
    };
    static Texture2D* opaque = nullptr;
    opaque = makeTexture(GREEN);
    const Color4B black(0, 0, 0, 255);
    const Case cases[] = {
        {"an opaque quad over the frame hides what came before",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, 50, 50, RED);
             addSolid(r, 0, 0, 0, 5, 5, BLUE, nullptr, BlendFunc::ADDITIVE);
             // The texture is opaque and so is its tint, and the quad spans the frame, so neither
             // command before it can show.
             addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, GREEN, opaque);
         },
         1, GREEN, GREEN},
        // The frame's clear draws it.
        {"an opaque colour layer over the frame hides what came before",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, 50, 50, RED);
             GLProgramState* colourState = GLProgramState::getOrCreateWithGLProgram(
                 GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_POSITION_COLOR));
             auto layer = solidQuad(0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, GREEN);
             ASSERT_TRUE(r->addQuads(0, nullptr, colourState, BlendFunc::ALPHA_PREMULTIPLIED, layer.data(), 1,
                                     AffineTransform::IDENTITY));
         },
         0, GREEN, GREEN},
        {"what follows a plain quad over the frame is drawn over its colour",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, GREEN);
             // Premultiplied blending keeps (255 - 128) / 255 of the green, 127, and adds blue
             // 128. The green itself goes into the clear, so one batch remains.
             addSolid(r, 0, 0, 0, 50, 50, Color4B(0, 0, 128, 128));
         },
         1, Color4B(0, 127, 128, 255), GREEN},
        {"a quad one pixel short hides nothing",
         [](Renderer* r) {
             addSolid(r, 0, 300, 200, 20, 40, RED);
             // Covers columns 0 to 318; the red quad also reaches column 319, so it has to stay
             // for the corner pixel.
             addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH - 1, rendertest::FRAME_HEIGHT, GREEN, opaque);
         },
         2, GREEN, RED},
        // Both in one batch: the opaque one joins the blended one.
        {"four corners over the frame drawn as another pair of triangles hide nothing",
         [](Renderer* r) {
             addSolid(r, 0, 300, 200, 20, 40, RED);
             const float w = rendertest::FRAME_WIDTH;
             const float h = rendertest::FRAME_HEIGHT;
             auto corners = solidQuad(0, 0, w, h, GREEN);
             // Only the lower left half of the frame, twice.
             const std::uint16_t halves[6] = {0, 1, 2, 0, 1, 2};
             // The corners alone would pass for a full cover; the indices show that the half with
             // the red quad stays open.
             ASSERT_TRUE(r->addTriangles(0, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, corners.data(), 4, halves,
                                         6, AffineTransform::IDENTITY));
         },
         1, GREEN, RED},
        {"a translucent quad hides nothing",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, 50, 50, RED);
             addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, Color4B(0, 128, 0, 128));
         },
         1, Color4B(127, 128, 0, 255), Color4B(0, 128, 0, 255)},
        {"a custom command before the cover is kept with what precedes it",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, 50, 50, RED);
             // A callback may draw or read anything, so neither it nor the red quad it might have
             // read can be dropped, even under a full cover.
             r->addCustom(
                 0, [](Renderer*, const AffineTransform&, std::uint32_t) {}, AffineTransform::IDENTITY);
             addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, GREEN);
         },
         2, GREEN, GREEN},
        {"transparent quads draw nothing",
         [](Renderer* r) {
             // Under premultiplied blending a quad adds nothing only when colour and alpha are
             // both zero; the case after this one has blue 200 at alpha 0 and does brighten the
             // frame.
             addSolid(r, 0, 0, 0, 50, 50, Color4B(0, 0, 0, 0));
             addSolid(r, 0, 0, 0, 50, 50, Color4B(0, 0, 0, 0), nullptr, BlendFunc::ALPHA_NON_PREMULTIPLIED);
         },
         0, black, black},
        {"a transparent quad with colour still adds light",
         [](Renderer* r) { addSolid(r, 0, 0, 0, 50, 50, Color4B(0, 0, 200, 0)); }, 1, Color4B(0, 0, 200, 255), black},
        {"an opaque quad hides what lies wholly under it",
         [](Renderer* r) {
             addSolid(r, 0, 5, 5, 20, 20, RED);
             addSolid(r, 0, 0, 0, 40, 40, BLUE, nullptr, BlendFunc::ADDITIVE);
             addSolid(r, 0, 0, 0, 50, 50, GREEN, opaque);
         },
         1, GREEN, black},
        {"a custom command between keeps what lies under an opaque quad",
         [](Renderer* r) {
             addSolid(r, 0, 5, 5, 20, 20, RED);
             r->addCustom(
                 0, [](Renderer*, const AffineTransform&, std::uint32_t) {}, AffineTransform::IDENTITY);
             addSolid(r, 0, 0, 0, 50, 50, GREEN, opaque);
         },
         2, GREEN, black},
        {"opaque quads join a blended batch of their texture",
         [](Renderer* r) {
             addSolid(r, 0, 0, 0, 50, 50, Color4B(0, 0, 128, 128));
             addSolid(r, 0, 0, 0, 20, 20, RED);
             addSolid(r, 0, 30, 30, 10, 10, Color4B(0, 0, 128, 128));
         },
         1, RED, black},
    };
    for (const Case& c : cases) {
        Image* frame = rendertest::renderCommands(std::string("skips-") + c.name, c.queue);
        EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), c.batches) << c.name;
        EXPECT_TRUE(near(pixel(frame, 10, 10), c.inside))
            << c.name << ": " << rendertest::describe(pixel(frame, 10, 10));
        EXPECT_TRUE(near(pixel(frame, rendertest::FRAME_WIDTH - 1, rendertest::FRAME_HEIGHT - 1), c.corner))
            << c.name << ": "
            << rendertest::describe(pixel(frame, rendertest::FRAME_WIDTH - 1, rendertest::FRAME_HEIGHT - 1));
    }
    rendertest::drainPool();
}

// A translucent layer under a later opaque quad costs blending that can't be seen, so the renderer
// cuts it into the parts left uncovered. The same commands are drawn once with the cutting held
// off and once with it, and the two pictures are compared.
TEST(Renderer, CutsPlainQuadsToWhatALaterOpaqueQuadLeavesWithoutChangingAPixel)
{
    struct Case {
        const char* name;
        Vec2 origin;
        Size size;
        std::size_t vertices; // of the layer's parts and the quad between
    };
    // The cover inside the frame leaves four parts of the layer: 16 vertices, plus 4 of the quad
    // between, makes 20. The one over a corner leaves two, above and beside it, and the one across
    // the full height leaves two, left and right: 8 plus 4 makes 12.
    const Case cases[] = {
        {"inside", {40, 30}, {200, 150}, 20},
        {"over a corner", {-10, -10}, {100, 80}, 12},
        {"across", {60, -10}, {100, 400}, 12},
    };
    static const Case* current = nullptr;
    static bool between = false;
    auto queue = [](Renderer* r) {
        static Texture2D* opaque = nullptr;
        opaque = makeTexture(GREEN);
        addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, Color4B(0, 0, 128, 128));
        // The texture is opaque but the tint's alpha of 100 makes this quad translucent, so it
        // neither hides the layer nor counts as a cover.
        addSolid(r, 0, 20, 20, 100, 100, Color4B(100, 0, 0, 100), opaque);
        // A custom command between keeps the layer whole.
        if (between) {
            r->addCustom(
                0, [](Renderer*, const AffineTransform&, std::uint32_t) {}, AffineTransform::IDENTITY);
        }
        addSolid(r, 0, current->origin.x, current->origin.y, current->size.width, current->size.height, GREEN, opaque);
    };
    for (const Case& c : cases) {
        current = &c;
        between = true;
        Image* whole = rendertest::renderCommands("cover-whole", queue);
        whole->retain();
        between = false;
        Image* cut = rendertest::renderCommands("cover-cut", queue);
        EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), c.vertices + 4) << c.name;
        int differing = 0;
        for (int y = 0; y < rendertest::FRAME_HEIGHT; ++y) {
            for (int x = 0; x < rendertest::FRAME_WIDTH; ++x) {
                // Compared exactly, not with near: the parts carry one flat colour, so cutting
                // gives no cause for rounding.
                differing += pixel(cut, x, y) == pixel(whole, x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << c.name;
        whole->release();
    }
    rendertest::drainPool();
}

// A callback added with addStateCustom is taken to change state only, so it can go when what its
// group draws is covered. One added with addCustom may read the frame, so it and what came before
// it stay.
TEST(Renderer, LeavesOutAGroupOfStateCallbacksUnderALaterOpaqueQuad)
{
    struct Case {
        const char* name;
        bool stateOnly;
        float groupX;
        std::size_t batches; // a callback that runs counts one
    };
    // Under the quad the opaque quad alone is left: 1. A callback that may read keeps blue,
    // callback, red and green: 4. With the group at x 45 its red quad reaches 55, past the cover's
    // edge at 50, so callback, red and green stay and blue goes: 3.
    const Case cases[] = {
        {"under the quad", true, 10, 1},
        {"with a callback that may read the frame", false, 10, 4},
        {"partly beside the quad", true, 45, 3},
    };
    static const Case* current = nullptr;
    for (const Case& c : cases) {
        current = &c;
        Image* frame = rendertest::renderCommands("group-cover", [](Renderer* r) {
            static Texture2D* opaque = nullptr;
            opaque = makeTexture(GREEN);
            // Under the quad and before the group: left out while the group is not a
            // callback that may read the frame.
            addSolid(r, 0, 20, 20, 10, 10, BLUE, nullptr, BlendFunc::ADDITIVE);
            r->pushGroup(0);
            auto counted = [](Renderer* renderer, const AffineTransform&, std::uint32_t) {
                renderer->addDrawnBatches(1);
            };
            if (current->stateOnly) {
                r->addStateCustom(0, counted, AffineTransform::IDENTITY);
            } else {
                r->addCustom(0, counted, AffineTransform::IDENTITY);
            }
            addSolid(r, 0, current->groupX, 10, 10, 10, RED);
            r->popGroup();
            addSolid(r, 0, 0, 0, 50, 50, GREEN, opaque);
        });
        EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), c.batches) << c.name;
        EXPECT_TRUE(near(pixel(frame, 25, 25), GREEN)) << c.name;
        EXPECT_TRUE(near(pixel(frame, 52, 15), c.groupX + 10 > 50 ? RED : Color4B(0, 0, 0, 255))) << c.name;
    }
    rendertest::drainPool();
}

TEST(Renderer, LeavesOutQuadsThatShowOnlyClearTexels)
{
    struct Case {
        const char* name;
        float uRight;
        bool inStencil;
        std::size_t vertices;
    };
    // The first red column is 8. A quad ending at column 6 shows clear texels only and goes,
    // leaving the 4 vertices of the red quad; one ending at 7.5 is near enough for filtering to
    // reach column 8, so both stay. A stencil is marked by fragments whatever their colour, so
    // nothing goes there either.
    const Case cases[] = {
        {"clear texels alone", 6.0f / 16.0f, false, 4},
        {"filtering reaches a red texel", 7.5f / 16.0f, false, 8},
        {"in a stencil every fragment counts", 6.0f / 16.0f, true, 8},
    };
    for (const Case& c : cases) {
        static bool inStencil = false;
        static float uRight = 0.0f;
        inStencil = c.inStencil;
        uRight = c.uRight;
        Image* frame = rendertest::renderCommands("clear-texels", [](Renderer* r) {
            if (inStencil) {
                r->pushStencilCommands();
            }
            addHalfClearQuads(r, uRight);
            if (inStencil) {
                r->popStencilCommands();
            }
        });
        EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), c.vertices) << c.name;
        EXPECT_TRUE(near(pixel(frame, 80, 25), RED)) << c.name << ": " << rendertest::describe(pixel(frame, 80, 25));
    }
    rendertest::drainPool();
}

// A quad can shrink to the part of its texture that isn't clear, here 8 of 16 columns, if its
// texture coordinates shrink with it. The cases vary how the columns lie on the quad, which
// changes the side to be cut.
TEST(Renderer, CutsQuadsToTheirTexelsThatAreNotClearWithoutChangingAPixel)
{
    struct Case {
        const char* name;
        bool turned; // the texture's columns run up the quad
        float uLeft, uRight;
    };
    const Case cases[] = {
        {"the whole texture", false, 0.0f, 1.0f},
        {"turned", true, 0.0f, 1.0f},
        {"mirrored", false, 1.0f, 0.0f},
        {"past its edges", false, -0.5f, 1.5f},
    };
    static const Case* current = nullptr;
    static bool plainState = false;
    auto queue = [](Renderer* r) {
        static Texture2D* texture = nullptr;
        texture = halfClearTexture();
        addSolid(r, 0, 0, 0, rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT, BLUE);
        auto quad = solidQuad(20, 30, 200, 120, Color4B(200, 200, 200, 200));
        for (int i = 0; i < 4; ++i) {
            // Corner 1, the lower right, takes uRight and v 1 in the straight case; turned, it
            // takes uLeft and v 0, so u follows the quad's height and v its width.
            const int along = current->turned ? i / 2 : i % 2;
            const int across = current->turned ? i % 2 : i / 2;
            quad[i].u = along == 0 ? current->uLeft : current->uRight;
            quad[i].v = across == 0 ? 1.0f : 0.0f;
        }
        // The sprite program given as a state of its own is drawn as it comes.
        GLProgramState* state = plainState
            ? GLProgramState::getOrCreateWithGLProgram(
                  GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_SPRITE_NO_MVP))
            : nullptr;
        ASSERT_TRUE(
            r->addQuads(0, texture, state, BlendFunc::ALPHA_PREMULTIPLIED, quad.data(), 1, AffineTransform::IDENTITY));
    };
    for (const Case& c : cases) {
        current = &c;
        plainState = true;
        Image* whole = rendertest::renderCommands("cut-whole", queue);
        whole->retain();
        plainState = false;
        Image* cut = rendertest::renderCommands("cut", queue);
        int differing = 0;
        for (int y = 0; y < rendertest::FRAME_HEIGHT; ++y) {
            for (int x = 0; x < rendertest::FRAME_WIDTH; ++x) {
                // The cut quad's new corners get computed texture coordinates, so blending may
                // round differently by one step, hence the tolerance of 1.
                if (!near(pixel(cut, x, y), pixel(whole, x, y), 1)) {
                    ++differing;
                }
            }
        }
        EXPECT_EQ(differing, 0) << c.name;
        // (120, 90) is the quad's centre. Without this check two pictures that both lack the quad
        // would compare as equal.
        EXPECT_FALSE(near(pixel(cut, 120, 90), BLUE)) << c.name << ": the quad shows";
        whole->release();
    }
    rendertest::drainPool();
}

// The renderer hides commands under quads it takes for opaque, so a texture may claim it only when
// each pixel's alpha is 255. A single 254 is enough to lose it.
TEST(Texture2D, IsOpaqueOnlyWhenEveryPixelGivenIs)
{
    struct Case {
        const char* name;
        Texture2D::PixelFormat format;
        std::vector<std::uint8_t> pixels; // empty: created without data
        bool opaque;
    };
    // Each array with data holds the 4 pixels of a 2 x 2 texture: 16 bytes in RGBA, 12 in RGB, 4
    // in A8. RGB has no alpha to fall short, so even zeros throughout are opaque.
    const Case cases[] = {
        {"opaque RGBA", Texture2D::PixelFormat::RGBA8888, std::vector<std::uint8_t>(16, 255), true},
        {"one pixel not quite opaque",
         Texture2D::PixelFormat::RGBA8888,
         {255, 255, 255, 255, 0, 0, 0, 255, 9, 9, 9, 254, 1, 2, 3, 255},
         false},
        {"RGB", Texture2D::PixelFormat::RGB888, std::vector<std::uint8_t>(12, 0), true},
        {"alpha below full", Texture2D::PixelFormat::A8, {255, 255, 255, 200}, false},
        {"no data", Texture2D::PixelFormat::RGBA8888, {}, false},
    };
    // No frame is rendered in this test, so the GL context is asked for here before the first
    // texture is made.
    rendertest::context();
    for (const Case& c : cases) {
        Texture2D texture;
        // data() of an empty vector need not be null, so the case without data passes null itself.
        ASSERT_TRUE(texture.initWithData(c.pixels.empty() ? nullptr : c.pixels.data(), c.pixels.size(), c.format, 2, 2,
                                         Size(2, 2)))
            << c.name;
        EXPECT_EQ(texture.isOpaque(), c.opaque) << c.name;
    }
    Texture2D replaced;
    const std::vector<std::uint8_t> opaquePixels(16, 255);
    replaced.initWithData(opaquePixels.data(), opaquePixels.size(), Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2));
    // A texture created without pixels has unknown content, so the flag from the first call must
    // not survive.
    replaced.initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2));
    EXPECT_FALSE(replaced.isOpaque()) << "pixels replaced by an empty texture";
}

TEST(Renderer, ClipsWhatReachesPastTheFrameAsARenderTextureDoes)
{
    // A turned sprite of noisy translucent texels over the frame's corner: drawn on the
    // frame and into a render texture of the frame's size, every pixel is the same.
    constexpr int SIDE = 64;
    std::vector<std::uint8_t> pixels(SIDE * SIDE * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // Multiplying by 37 and wrapping at 256 scatters the alpha; the colours use 13, 18 and 23
        // and are scaled by alpha, so none exceeds it, as premultiplied texels require. Texel 3
        // has alpha 111 and red 39 * 111 / 255 = 16.
        const auto alpha = static_cast<std::uint8_t>((i / 4) * 37 % 256);
        for (std::size_t k = 0; k < 3; ++k) {
            pixels[i + k] = static_cast<std::uint8_t>((i / 4) * (13 + 5 * k) % 256 * alpha / 255);
        }
        pixels[i + 3] = alpha;
    }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, SIDE, SIDE,
                          Size(SIDE, SIDE));
    texture->autorelease();
    auto makeSprite = [texture] {
        Sprite* sprite = Sprite::createWithTexture(texture);
        // 64 texels at scale 6 make 384 units, centred 40 from the right edge and 30 from the top,
        // so the sprite reaches well past both.
        sprite->setScale(6.0f);
        sprite->setRotation(20.0f);
        sprite->setPosition(rendertest::FRAME_WIDTH - 40.0f, rendertest::FRAME_HEIGHT - 30.0f);
        return sprite;
    };
    RenderTexture* target = RenderTexture::create(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT);
    ASSERT_NE(target, nullptr);
    // Opaque black, the same ground the frame starts from, so blending has equal input in both.
    target->beginWithClear(0, 0, 0, 1);
    makeSprite()->visit(Renderer::getInstance(), AffineTransform::IDENTITY, Node::FLAGS_TRANSFORM_DIRTY);
    target->end();
    Image* drawnAside = target->captureImage();
    ASSERT_NE(drawnAside, nullptr);
    drawnAside->retain();
    Node* root = Node::create();
    root->addChild(makeSprite());
    Image* frame = rendertest::renderFrame("past-the-edges", root);
    int differing = 0;
    for (int y = 0; y < rendertest::FRAME_HEIGHT; ++y) {
        for (int x = 0; x < rendertest::FRAME_WIDTH; ++x) {
            // Exact equality: clipping at the frame's edge must not shift the texture sampling
            // inside it by even one step.
            differing += pixel(frame, x, y) == pixel(drawnAside, x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    drawnAside->release();
    rendertest::drainPool();
}
