#pragma once

#include "platform/render/GL.h"
#include "platform/render/Vertex.h"

#include <array>
#include <functional>

namespace platform {

class Texture2D;

// Keeps what an opaque textured quad over the whole frame (a screen's backdrop) draws in
// a texture of its own and copies that onto the frame by a framebuffer blit, a fraction
// of the cost of sampling the picture for every pixel. A quad is kept once two frames in
// a row drew it the same; the copy is freed after a frame that drew none.
class BackdropCache {
public:
    using Corners = std::array<Vertex, 4>;

    BackdropCache() = default;
    ~BackdropCache();
    BackdropCache(const BackdropCache&) = delete;
    BackdropCache& operator=(const BackdropCache&) = delete;

    // Puts the quad onto the bound framebuffer from the copy and returns true, or returns
    // false when the caller draws it. `drawQuad` draws it into whatever is bound.
    bool draw(Texture2D* texture, const Corners& corners, const std::function<void()>& drawQuad);
    // Ends the frame: a copy this frame did not use is freed.
    void endFrame();
    // Frees every GL object and texture held.
    void clear();

    bool hasCopy() const { return _copy.framebuffer != 0; }

private:
    struct Key {
        Texture2D* texture = nullptr;
        unsigned int version = 0;
        Corners corners;
        GLint viewport[4] = {0, 0, 0, 0};
        GLint target = 0;

        bool operator==(const Key& other) const;
    };
    struct Copy {
        Key key;
        GLuint texture = 0;
        GLuint framebuffer = 0;
        bool used = false;
    };

    static void hold(Key* slot, const Key& key);
    bool makeCopy(const Key& key, const std::function<void()>& drawQuad);
    void blit() const;
    void freeCopy();

    Key _seenLastFrame;
    Key _seenThisFrame;
    Copy _copy;
};

} // namespace platform
