/*
 * Decides for each quad whether the frame can be filled from a kept copy, and makes, blits and
 * drops that copy. A draw builds a key from the texture, its content version, the corners, the
 * viewport and the bound framebuffer; the key matches the copy, matches the one noted last frame,
 * or is noted for the next. endFrame has to run once per frame, since it moves the noted key on
 * and frees an unused copy. Stored keys go through hold, which keeps their textures retained.
 */
#include "platform/render/BackdropCache.h"

#include "platform/render/GLExtensions.h"
#include "platform/render/GLStateCache.h"
#include "platform/render/Texture2D.h"

#include <algorithm>

namespace platform {

namespace {

// Compares without tolerance, so a quad moved or tinted by the smallest step no longer matches the
// copy.
bool sameVertex(const Vertex& a, const Vertex& b)
{
    return a.x == b.x && a.y == b.y && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a && a.u == b.u && a.v == b.v;
}

} // namespace

bool BackdropCache::Key::operator==(const Key& other) const
{
    return texture == other.texture && version == other.version && target == other.target &&
        std::equal(viewport, viewport + 4, other.viewport) &&
        std::equal(corners.begin(), corners.end(), other.corners.begin(), sameVertex);
}

BackdropCache::~BackdropCache()
{
    clear();
}

void BackdropCache::hold(Key* slot, const Key& key)
{
    // Retaining the new texture before releasing the old one keeps it alive when both are the same
    // and the slot had the last reference.
    if (key.texture != nullptr) {
        key.texture->retain();
    }
    if (slot->texture != nullptr) {
        slot->texture->release();
    }
    *slot = key;
}

bool BackdropCache::draw(Texture2D* texture, const Corners& corners, const std::function<void()>& drawQuad)
{
    // A scissor box would cut both the drawing into the copy and the blit, so the caller draws
    // under one.
    if (GLExtensions::blitFramebuffer == nullptr || texture == nullptr || glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) {
        return false;
    }
    // OpenGL ES does not allow a blit into a multisampled framebuffer.
    GLint sampleBuffers = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    if (sampleBuffers != 0) {
        return false;
    }
    Key key;
    key.texture = texture;
    key.version = texture->getContentVersion();
    key.corners = corners;
    glGetIntegerv(GL_VIEWPORT, key.viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &key.target);
    if (key.viewport[2] <= 0 || key.viewport[3] <= 0) {
        return false;
    }
    // For an unchanged quad, frame 1 notes the key and the caller draws, frame 2 makes the copy
    // and blits it, and from frame 3 on only the blit is left.
    if (!(hasCopy() && _copy.key == key)) {
        if (!(_seenLastFrame == key)) {
            hold(&_seenThisFrame, key);
            return false;
        }
        if (!makeCopy(key, drawQuad)) {
            return false;
        }
    }
    blit();
    _copy.used = true;
    return true;
}

bool BackdropCache::makeCopy(const Key& key, const std::function<void()>& drawQuad)
{
    // There is one copy at a time, so a quad with another key replaces it.
    freeCopy();
    const GLint width = key.viewport[2];
    const GLint height = key.viewport[3];
    // The frame's own channel order, so that the blit copies rows as they are.
    GLint frameFormat = GL_RGBA;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &frameFormat);
    const GLenum format = frameFormat == GL_BGRA_EXT ? GL_BGRA_EXT : GL_RGBA;
    glGenTextures(1, &_copy.texture);
    GLStateCache::bindTexture2D(0, _copy.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &_copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _copy.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The same pixels as on the frame: the viewport's origin moves to the copy's corner.
        glViewport(0, 0, width, height);
        drawQuad();
        glViewport(key.viewport[0], key.viewport[1], width, height);
    }
    // Bound again in both cases: after a failure the caller draws the quad into this framebuffer
    // itself.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(key.target));
    if (!complete) {
        freeCopy();
        return false;
    }
    hold(&_copy.key, key);
    return true;
}

void BackdropCache::blit() const
{
    const GLint* viewport = _copy.key.viewport;
    glBindFramebuffer(GL_READ_FRAMEBUFFER_NV, _copy.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER_NV, static_cast<GLuint>(_copy.key.target));
    GLExtensions::blitFramebuffer(0, 0, viewport[2], viewport[3], viewport[0], viewport[1], viewport[0] + viewport[2],
                                  viewport[1] + viewport[3], GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binding GL_FRAMEBUFFER sets the read and the draw side together, so later reads come from
    // the frame and not from the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_copy.key.target));
}

void BackdropCache::endFrame()
{
    if (hasCopy() && !_copy.used) {
        freeCopy();
    }
    _copy.used = false;
    // A frame that noted nothing passes an empty key on, so a quad has to be seen in two
    // successive frames again.
    hold(&_seenLastFrame, _seenThisFrame);
    hold(&_seenThisFrame, Key());
}

void BackdropCache::freeCopy()
{
    if (_copy.framebuffer != 0) {
        glDeleteFramebuffers(1, &_copy.framebuffer);
    }
    if (_copy.texture != 0) {
        // GL may hand out a deleted name again, so the state cache has to drop it first.
        GLStateCache::forgetTexture(_copy.texture);
        glDeleteTextures(1, &_copy.texture);
    }
    _copy.framebuffer = 0;
    _copy.texture = 0;
    _copy.used = false;
    // Holding an empty key releases the texture that the copy's key retained.
    hold(&_copy.key, Key());
}

void BackdropCache::clear()
{
    freeCopy();
    hold(&_seenLastFrame, Key());
    hold(&_seenThisFrame, Key());
}

} // namespace platform
