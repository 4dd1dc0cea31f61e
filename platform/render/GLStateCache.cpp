/*
 * Shadows GL bindings in one file-wide record and calls GL only when the requested value differs
 * from the recorded one. Each setter updates the record along with GL, so the two agree as long as
 * changes go through here. There is a single record, not one per context, so it describes
 * whichever context the calls were made on.
 */
#include "platform/render/GLStateCache.h"

namespace platform {

namespace {

// Differs from the names and enums callers pass, so a field holding it lets the next call through.
constexpr GLuint UNKNOWN = 0xFFFFFFFFu;

struct CachedState {
    GLuint program = UNKNOWN;
    GLuint textures[GLStateCache::TEXTURE_UNITS] = {UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN,
                                                    UNKNOWN, UNKNOWN, UNKNOWN, UNKNOWN};
    int activeUnit = -1;
    GLuint arrayBuffer = UNKNOWN;
    GLuint elementBuffer = UNKNOWN;
    GLenum blendSource = UNKNOWN;
    GLenum blendDestination = UNKNOWN;
    // Three states: 1 on, 0 off, -1 unknown, so the first blendFunc call sets GL either way.
    int blendEnabled = -1;
    std::uint32_t attributes = 0;
    bool attributesKnown = false;
};

CachedState state;

} // namespace

void GLStateCache::useProgram(GLuint program)
{
    if (state.program != program) {
        state.program = program;
        glUseProgram(program);
    }
}

void GLStateCache::bindTexture2D(int unit, GLuint texture)
{
    if (unit < 0 || unit >= TEXTURE_UNITS) {
        return;
    }
    // glBindTexture acts on the active unit, so the switch comes first. It happens even when the
    // texture is already bound there, which leaves the requested unit active on return.
    if (state.activeUnit != unit) {
        state.activeUnit = unit;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    }
    if (state.textures[unit] != texture) {
        state.textures[unit] = texture;
        glBindTexture(GL_TEXTURE_2D, texture);
    }
}

void GLStateCache::bindArrayBuffer(GLuint buffer)
{
    if (state.arrayBuffer != buffer) {
        state.arrayBuffer = buffer;
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
    }
}

void GLStateCache::bindElementBuffer(GLuint buffer)
{
    if (state.elementBuffer != buffer) {
        state.elementBuffer = buffer;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    }
}

void GLStateCache::blendFunc(GLenum source, GLenum destination)
{
    bool enabled = !(source == GL_ONE && destination == GL_ZERO);
    int enabledFlag = enabled ? 1 : 0;
    if (state.blendEnabled != enabledFlag) {
        state.blendEnabled = enabledFlag;
        if (enabled) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
    // Factors are not touched while blending is off, so returning from (ONE, ZERO) to the former
    // pair costs only the glEnable.
    if (enabled && (state.blendSource != source || state.blendDestination != destination)) {
        state.blendSource = source;
        state.blendDestination = destination;
        glBlendFunc(source, destination);
    }
}

void GLStateCache::enableVertexAttributes(std::uint32_t mask)
{
    for (GLuint index = 0; index < 8; ++index) {
        std::uint32_t bit = 1u << index;
        bool wanted = (mask & bit) != 0;
        // Going from mask 3 to mask 6 disables index 0, enables index 2 and skips the rest. While
        // nothing is known, all eight are set explicitly.
        if (state.attributesKnown && wanted == ((state.attributes & bit) != 0)) {
            continue;
        }
        if (wanted) {
            glEnableVertexAttribArray(index);
        } else {
            glDisableVertexAttribArray(index);
        }
    }
    state.attributes = mask;
    state.attributesKnown = true;
}

void GLStateCache::invalidate()
{
    state = CachedState();
}

void GLStateCache::forgetTexture(GLuint texture)
{
    // A texture can be recorded on several units, so the search goes on after a match.
    for (GLuint& bound : state.textures) {
        if (bound == texture) {
            bound = UNKNOWN;
        }
    }
}

void GLStateCache::forgetProgram(GLuint program)
{
    if (state.program == program) {
        state.program = UNKNOWN;
    }
}

void GLStateCache::forgetBuffer(GLuint buffer)
{
    if (state.arrayBuffer == buffer) {
        state.arrayBuffer = UNKNOWN;
    }
    if (state.elementBuffer == buffer) {
        state.elementBuffer = UNKNOWN;
    }
}

} // namespace platform
