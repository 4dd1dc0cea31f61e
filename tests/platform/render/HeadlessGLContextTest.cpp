#include "platform/render/HeadlessGLContext.h"
#include "tests/support/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using platform::HeadlessGLContext;

// A texture made in one context is a texture in a context shared with it, and only there.
TEST(HeadlessGLContext, ASharedContextSeesTheOthersObjects)
{
    std::string error;
    std::unique_ptr<HeadlessGLContext> maker = HeadlessGLContext::create(8, 8, &error);
    ASSERT_NE(maker, nullptr) << error;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);

    struct Case {
        const char* name;
        const HeadlessGLContext* sharedWith;
        GLboolean seen;
    };
    const Case cases[] = {
        {"shared", maker.get(), GL_TRUE},
        {"apart", nullptr, GL_FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Current once made; no context is current once it is gone.
        std::unique_ptr<HeadlessGLContext> other = HeadlessGLContext::create(16, 4, &error, c.sharedWith);
        ASSERT_NE(other, nullptr) << error;
        EXPECT_EQ(glIsTexture(texture), c.seen);
    }
    maker->makeCurrent();
    glDeleteTextures(1, &texture);
    maker.reset();
    // The program's context current again, as the later tests expect it.
    rendertest::context();
}
