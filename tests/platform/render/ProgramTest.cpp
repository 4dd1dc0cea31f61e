/*
 * Checks shader programs from loading to drawing: that the shader files build, that sprites can
 * take their own programs and uniforms, and that a custom command can issue raw GL calls between
 * ordinary draws. Scenes are rendered into a small frame and judged by single pixels and the
 * renderer's batch and vertex counts. The tests share the renderer, the render host's design size
 * and the list of missing resources, so whatever a test changes there is put back before it ends.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/GLExtensions.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"
#include "platform/render/MissingResources.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

namespace {

const Color4B BLACK(0, 0, 0, 255);
const Color4B RED(255, 0, 0, 255);
const Color4B GREEN(0, 255, 0, 255);

// A texture 2 x 1 texels large, red on the left and green on the right. Nearest-texel sampling
// keeps the two from blending when it is scaled up.
Texture2D* twoTexels()
{
    const std::uint8_t pixels[2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255};
    Image image;
    image.initWithRawData(pixels, 2, 1, false);
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    texture->setAliasTexParameters();
    texture->autorelease();
    return texture;
}

GLProgram* programFromFiles(const char* vertex, const char* fragment)
{
    GLProgram* program = GLProgram::createWithFilenames(vertex, fragment);
    // The helper returns a value, so it cannot use a fatal assertion; callers may still get null
    // and must be ready for it.
    EXPECT_NE(program, nullptr) << vertex << " + " << fragment;
    return program;
}

} // namespace

TEST(GLProgram, EveryShaderFileBuildsWithTheStandardAttributeSlots)
{
    const std::pair<const char*, const char*> files[] = {
        {"res/shader/sprite_nomvp.vsh", "res/shader/sprite.fsh"},
        {"res/shader/sprite.vsh", "res/shader/sprite.fsh"},
        {"res/shader/position_color.vsh", "res/shader/position_color.fsh"},
        {"res/shader/sprite_nomvp.vsh", "res/shader/alpha_test.fsh"},
        {"res/shader/sprite_nomvp.vsh", "res/shader/label.fsh"},
        {"res/shader/gray.vsh", "res/shader/gray.fsh"},
        {"res/shader/circle_clipping.vsh", "res/shader/circle_clipping.fsh"},
        {"res/shader/sprite_nomvp.vsh", "res/shader/blur.fsh"},
        {"res/shader/user_line_shader.vsh", "res/shader/user_line_shader.fsh"},
        {"res/shader/wrap_shader.vsh", "res/shader/wrap_shader.fsh"},
    };
    for (const auto& pair : files) {
        GLProgram* program = programFromFiles(pair.first, pair.second);
        if (program == nullptr) {
            continue;
        }
        // Vertex data is bound by slot number, so a program with the position in another slot
        // would read the wrong data.
        EXPECT_EQ(glGetAttribLocation(program->getProgram(), GLProgram::ATTRIBUTE_NAME_POSITION), 0) << pair.second;
        GLint color = glGetAttribLocation(program->getProgram(), GLProgram::ATTRIBUTE_NAME_COLOR);
        // Slot -1 is allowed because a shader that does not use the colour has no such active
        // attribute.
        EXPECT_TRUE(color == 1 || color == -1) << pair.second;
    }
    EXPECT_EQ(GLProgram::createWithByteArrays("void main() { gl_Position = vec4(0.0); }", "this is not GLSL"), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames("res/shader/missing.vsh", "res/shader/sprite.fsh"), nullptr);
    // The missing file must be recorded by name, while the source that merely fails to compile
    // must not be. The shared list is then cleared for the next test.
    EXPECT_EQ(MissingResources::shaders(), std::vector<std::string> {"res/shader/missing.vsh"});
    MissingResources::clear();
    rendertest::drainPool();
}

TEST(GLProgram, GameProgramsOnSprites)
{
    Node* root = Node::create();
    Sprite* gray = Sprite::createWithTexture(twoTexels());
    gray->setGLProgram(programFromFiles("res/shader/gray.vsh", "res/shader/gray.fsh"));
    // Two texels at scale 20 cover x from 40 to 80 around the centre 60: the red half is probed at
    // 50 and the green half at 70.
    gray->setScale(20.0f);
    gray->setPosition(60, 200);
    root->addChild(gray);
    // A texture rect 4 times the texture: the wrap program repeats it, the default
    // program stretches the edge texel.
    for (int i = 0; i < 2; ++i) {
        Sprite* wide = Sprite::createWithTexture(twoTexels());
        // The rectangle is 8 x 1 on a texture 2 x 1, so at scale 20 each texel is 20 pixels wide
        // and the sprite spans x from 10 to 170.
        wide->setTextureRect(Rect(0, 0, 8, 1));
        wide->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        wide->setScale(20.0f);
        wide->setPosition(10, 40.0f + 40.0f * float(i));
        if (i == 0) {
            wide->setGLProgram(programFromFiles("res/shader/wrap_shader.vsh", "res/shader/wrap_shader.fsh"));
        }
        root->addChild(wide);
    }
    Image* frame = rendertest::renderFrame("game-programs", root);
    // Luminance of red: 0.299 × 255.
    EXPECT_TRUE(near(pixel(frame, 50, 200), Color4B(76, 76, 76, 255), 2)) << describe(pixel(frame, 50, 200));
    // Luminance of green: 0.587 × 255 is about 150.
    EXPECT_TRUE(near(pixel(frame, 70, 200), Color4B(150, 150, 150, 255), 2)) << describe(pixel(frame, 70, 200));
    const Color4B repeated[8] = {RED, GREEN, RED, GREEN, RED, GREEN, RED, GREEN};
    for (int texel = 0; texel < 8; ++texel) {
        // The middle of each texel: the first covers 10 to 30 and is probed at 20, the next at 40.
        Color4B wrapped = pixel(frame, 20 + texel * 20, 50);
        EXPECT_TRUE(near(wrapped, repeated[texel])) << "texel " << texel << ": " << describe(wrapped);
    }
    EXPECT_TRUE(near(pixel(frame, 20 + 7 * 20, 90), GREEN)) << "clamped";
    // Texel 4 would be red if the texture repeated, so green here tells stretching from wrapping;
    // texel 7 is green either way.
    EXPECT_TRUE(near(pixel(frame, 20 + 4 * 20, 90), GREEN)) << "clamped";
    // Removing the program reverts to the default.
    gray->setGLProgram(nullptr);
    EXPECT_FALSE(gray->hasCustomProgram());
    // The same tree is drawn again, so the pool must not be drained between the two frames.
    frame = rendertest::renderFrame("game-programs-removed", root);
    EXPECT_TRUE(near(pixel(frame, 50, 200), RED));
    rendertest::drainPool();
}

TEST(GLProgramState, PerNodeUniformsInFramebufferPixelsAtAViewScale)
{
    // Design 160 x 120 on the 320 x 240 frame: the view scale is 2.
    rendertest::host()->setDesignSize(Size(160, 120));
    // One program serves both sprites, and the values that differ live in a state object for each
    // sprite.
    GLProgram* program = programFromFiles("res/shader/circle_clipping.vsh", "res/shader/circle_clipping.fsh");
    Node* root = Node::create();
    const float scale = 2.0f;
    const Vec2 centres[2] = {{40, 60}, {120, 60}};
    for (const Vec2& centre : centres) {
        Sprite* sprite = Sprite::create();
        sprite->setTextureRect(Rect(0, 0, 60, 60));
        sprite->setPosition(centre);
        GLProgramState* state = GLProgramState::create(program);
        // The shader compares against framebuffer pixels, so design values are multiplied by the
        // view scale: centre (40, 60) becomes (80, 120) and radius 20 becomes 40.
        state->setUniformVec2("circlePoint", centre * scale);
        state->setUniformFloat("circleRadius", 20 * scale);
        sprite->setGLProgramState(state);
        root->addChild(sprite);
    }
    Image* frame = rendertest::renderFrame("circle-clipping", root);
    // The design size belongs to the shared host, so it is restored as soon as the frame is drawn.
    rendertest::host()->setDesignSize(Size(rendertest::FRAME_WIDTH, rendertest::FRAME_HEIGHT));
    for (const Vec2& centre : centres) {
        Vec2 pixelCentre = centre * scale;
        EXPECT_TRUE(near(pixel(frame, int(pixelCentre.x), int(pixelCentre.y)), Color4B(255, 255, 255, 255)));
        // The square reaches 60 pixels from its centre and the circle 40, so 36 is inside and 44
        // is cut away. The diagonal probe at (32, 32) lies about 45 pixels out, inside the square
        // but beyond the circle.
        EXPECT_TRUE(near(pixel(frame, int(pixelCentre.x) + 36, int(pixelCentre.y)), Color4B(255, 255, 255, 255)));
        EXPECT_TRUE(near(pixel(frame, int(pixelCentre.x) + 44, int(pixelCentre.y)), BLACK));
        EXPECT_TRUE(near(pixel(frame, int(pixelCentre.x) + 32, int(pixelCentre.y) + 32), BLACK)) << "square corner";
    }
    // Different uniform values: one draw call each.
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 2u);
    rendertest::drainPool();
}

TEST(GLProgram, CustomCommandWithItsOwnBuffersAndTheEngineTransform)
{
    // Static so that the inner callback, which captures nothing, can still name it.
    static GLProgram* lineProgram = nullptr;
    lineProgram = programFromFiles("res/shader/user_line_shader.vsh", "res/shader/user_line_shader.fsh");
    ASSERT_NE(lineProgram, nullptr);
    Image* frame = rendertest::renderCommands("custom-stroke", [](Renderer* renderer) {
        // Drawn the way the stroke mesh draws: own VAO and buffers, node-space vertices.
        renderer->addCustom(
            0,
            [](Renderer* r, const AffineTransform& transform, std::uint32_t) {
                auto quad = rendertest::solidQuad(0, 0, 30, 20, Color4B(0, 0, 255, 255));
                // Two triangles that share the edge between vertices 1 and 2.
                const std::uint16_t indices[6] = {0, 1, 2, 3, 2, 1};
                GLuint vao = 0;
                // A vertex array of its own keeps the attribute setup below apart from the
                // renderer's. Without the extension vao stays 0, and the attributes are set in the
                // shared state instead.
                if (GLExtensions::supportsShareableVAOs()) {
                    GLExtensions::genVertexArrays(1, &vao);
                    GLExtensions::bindVertexArray(vao);
                }
                GLuint buffers[2];
                glGenBuffers(2, buffers);
                glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
                glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STREAM_DRAW);
                for (GLuint attribute = 0; attribute < 3; ++attribute) {
                    glEnableVertexAttribArray(attribute);
                }
                // Each vertex is 20 bytes: two position floats at offset 0, four colour bytes at 8
                // and two texture floats at 12. The colour is normalized, so byte 255 reaches the
                // shader as 1.0. The offsets refer to the array buffer bound at the time of the
                // call.
                glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(0));
                glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 20, reinterpret_cast<const void*>(8));
                glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<const void*>(12));
                // The vertices are in node space, so the translation must come through the
                // uniforms: the quad moves by (200, 100) and covers x from 200 to 230.
                lineProgram->setUniformsForBuiltins(r->getProjection(), transform);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, TextureCache::getInstance()->getWhiteTexture()->getName());
                glEnable(GL_BLEND);
                // The blend for premultiplied colours: the source is added as it is.
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
                // Raw GL draws do not pass through the renderer's own drawing, so the callback
                // reports them to be counted.
                r->addDrawnBatches(1);
                r->addDrawnVertices(4);
                if (vao != 0) {
                    // The vertex array is released before the buffers are unbound, because the
                    // element buffer binding belongs to whichever vertex array is bound.
                    GLExtensions::bindVertexArray(0);
                    GLExtensions::deleteVertexArrays(1, &vao);
                }
                glBindBuffer(GL_ARRAY_BUFFER, 0);
                glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
                glDeleteBuffers(2, buffers);
                glGetError();
            },
            AffineTransform {1, 0, 0, 1, 200, 100});
        // An ordinary quad follows the callback, which has left no buffers bound; it appears only
        // if the renderer sets up its own state again.
        auto after = rendertest::solidQuad(10, 10, 20, 20, RED);
        renderer->addQuads(0, nullptr, nullptr, BlendFunc::ALPHA_PREMULTIPLIED, after.data(), 1,
                           AffineTransform::IDENTITY);
    });
    EXPECT_TRUE(GLExtensions::supportsShareableVAOs()) << "llvmpipe offers GL_OES_vertex_array_object";
    EXPECT_TRUE(near(pixel(frame, 215, 110), Color4B(0, 0, 255, 255))) << describe(pixel(frame, 215, 110));
    // Five pixels beyond the right edge at 230.
    EXPECT_TRUE(near(pixel(frame, 235, 110), BLACK));
    EXPECT_TRUE(near(pixel(frame, 20, 20), RED)) << "engine state re-bound after the custom command";
    EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 2u);
    // Four vertices reported by the callback and four from the ordinary quad, in one batch each.
    EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), 8u);
    rendertest::drainPool();
}
