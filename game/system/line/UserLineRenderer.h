#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/render/GL.h"
#include "platform/scene/Node.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {
class GLProgram;
class Texture2D;
} // namespace platform

class Pen;

// The mesh of one drawn line: textured, vertex-coloured quads in one indexed draw with
// the stroke shader, premultiplied blending and the pen's texture. Buffers are made at
// the first frame that has quads and uploaded again only after a change.
class UserLineRenderer : public platform::Node, private zf::core::Uncopyable {
public:
    struct QuadVertex {
        platform::Vec2 position;
        platform::Color4B color;
        platform::Vec2 texCoord;
    };
    using Quad = std::array<QuadVertex, 4>;

    static constexpr const char* SHADER_KEY = "plinkora.userLine";
    static constexpr const char* VERTEX_SHADER_FILE = "res/shader/user_line_shader.vsh";
    static constexpr const char* FRAGMENT_SHADER_FILE = "res/shader/user_line_shader.fsh";
    static constexpr const char* PEN_TEXTURE_FOLDER = "res/pen_texture/";
    // Four vertices per quad must stay addressable by 16-bit indices.
    static constexpr std::size_t MAX_QUADS = 65536 / 4 - 1;

    static UserLineRenderer* create(const Pen& pen);
    ~UserLineRenderer() override;

    // Appends a quad (vertices bottom-left, top-left, bottom-right, top-right of its
    // own frame); false, with nothing changed, once MAX_QUADS are held.
    bool pushRect(const Quad& quad);
    // Removes the last quad; does nothing without one.
    void popRect();
    std::size_t getQuadCount() const { return _quadCount; }
    const std::vector<QuadVertex>& getVertices() const { return _vertices; }
    const std::vector<std::uint16_t>& getIndices() const { return _indices; }
    bool hasBuffers() const { return _buffersReady; }
    platform::Texture2D* getTexture() const { return _texture; }

    void draw(platform::Renderer* renderer, const platform::AffineTransform& transform, std::uint32_t flags) override;

private:
    UserLineRenderer() = default;
    bool initWithPen(const Pen& pen);
    void initializeBuffer();
    void onDraw(platform::Renderer* renderer, const platform::AffineTransform& transform);
    void setVertexAttributes() const;

    bool _shareableVertexArrays = false;
    platform::Texture2D* _texture = nullptr;
    platform::GLProgram* _program = nullptr;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    bool _dirty = false;
    std::vector<QuadVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    bool _buffersReady = false;
    std::size_t _quadCount = 0;
};
