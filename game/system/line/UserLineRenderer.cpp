/*
 * Collects a line's quads in memory and draws them with one indexed call. pushRect and popRect
 * change only the vectors and set _dirty; draw creates the GL buffers on first need and hands
 * onDraw to the renderer as a custom command, and onDraw uploads the vectors again when _dirty is
 * set. Where vertex array objects are shareable the attribute setup is recorded once, otherwise it
 * is repeated for each draw. Drawing and destruction both make GL calls, so they need a current
 * context.
 */
#include "game/system/line/UserLineRenderer.h"

#include "pen/Pen.h"
#include "platform/render/GLExtensions.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLStateCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <cstddef>
#include <new>

namespace {

// Two position floats take 8 bytes, the colour 4 and two texture floats 8, which makes 20.
static_assert(sizeof(UserLineRenderer::QuadVertex) == 20, "the stroke vertex layout is fixed by its shader setup");
static_assert(offsetof(UserLineRenderer::QuadVertex, color) == 8, "colour follows the position");
static_assert(offsetof(UserLineRenderer::QuadVertex, texCoord) == 12, "texture coordinate follows the colour");

// The quad's triangles (3, 2, 0) and (3, 0, 1).
constexpr std::array<std::uint16_t, 6> QUAD_INDEX_PATTERN {3, 2, 0, 3, 0, 1};

platform::GLProgram* strokeProgram()
{
    return platform::GLProgramCache::getInstance()->getGLProgram(
        UserLineRenderer::SHADER_KEY, UserLineRenderer::VERTEX_SHADER_FILE, UserLineRenderer::FRAGMENT_SHADER_FILE);
}

template <typename T>
void uploadBuffer(GLenum target, const std::vector<T>& data)
{
    // Each call replaces the whole store, so the new data may be longer or shorter than the old.
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.empty() ? nullptr : data.data(),
                 GL_STREAM_DRAW);
}

} // namespace

UserLineRenderer* UserLineRenderer::create(const Pen& pen)
{
    auto* renderer = new (std::nothrow) UserLineRenderer();
    if (renderer != nullptr && renderer->initWithPen(pen)) {
        renderer->autorelease();
        return renderer;
    }
    delete renderer;
    return nullptr;
}

bool UserLineRenderer::initWithPen(const Pen& pen)
{
    if (!Node::init()) {
        return false;
    }
    _shareableVertexArrays = platform::GLExtensions::supportsShareableVAOs();
    // A texture that fails to load does not fail the line: _texture stays null and onDraw asks for
    // the white texture instead.
    _texture = platform::TextureCache::getInstance()->addImage(PEN_TEXTURE_FOLDER + pen.getTexture());
    if (_texture != nullptr) {
        _texture->retain();
    }
    return true;
}

UserLineRenderer::~UserLineRenderer()
{
    if (_vertexBuffer != 0) {
        // The cache has to drop the name as well, since GL may give a deleted name to a later
        // buffer.
        platform::GLStateCache::forgetBuffer(_vertexBuffer);
        glDeleteBuffers(1, &_vertexBuffer);
    }
    if (_indexBuffer != 0) {
        platform::GLStateCache::forgetBuffer(_indexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
    if (_vertexArray != 0) {
        platform::GLExtensions::bindVertexArray(0);
        platform::GLExtensions::deleteVertexArrays(1, &_vertexArray);
    }
    platform::safeRelease(_program);
    platform::safeRelease(_texture);
}

bool UserLineRenderer::pushRect(const Quad& quad)
{
    if (_quadCount >= MAX_QUADS) {
        return false;
    }
    // Index of the quad's first vertex. The third quad starts at 8 and adds 11, 10, 8, 11, 8, 9;
    // the last one allowed starts at 65528 and reaches 65531, so the cast loses nothing.
    const auto base = static_cast<std::uint16_t>(_quadCount * 4);
    for (std::uint16_t index : QUAD_INDEX_PATTERN) {
        _indices.push_back(static_cast<std::uint16_t>(base + index));
    }
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    ++_quadCount;
    _dirty = true;
    return true;
}

void UserLineRenderer::popRect()
{
    if (_quadCount == 0) {
        return;
    }
    --_quadCount;
    // The last quad owns the final four vertices and six indices, so cutting both vectors to the
    // new count removes it whole: going from three quads to two leaves 8 vertices and 12 indices.
    _vertices.resize(_quadCount * 4);
    _indices.resize(_quadCount * QUAD_INDEX_PATTERN.size());
    _dirty = true;
}

void UserLineRenderer::draw(platform::Renderer* renderer, const platform::AffineTransform& transform,
                            std::uint32_t flags)
{
    if (renderer == nullptr || _quadCount == 0) {
        return;
    }
    if (!_buffersReady) {
        initializeBuffer();
    }
    if (_program == nullptr) {
        return;
    }
    // The command holds a plain pointer to this node, so the node has to live until the renderer
    // has run it.
    renderer->addCustom(
        getGlobalZOrder(),
        [this](platform::Renderer* target, const platform::AffineTransform& modelView, std::uint32_t) {
            onDraw(target, modelView);
        },
        transform, flags);
}

void UserLineRenderer::initializeBuffer()
{
    _program = strokeProgram();
    if (_program != nullptr) {
        _program->retain();
    }
    if (_shareableVertexArrays) {
        platform::GLExtensions::genVertexArrays(1, &_vertexArray);
        platform::GLExtensions::bindVertexArray(_vertexArray);
    }
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    uploadBuffer(GL_ARRAY_BUFFER, _vertices);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glGetError();
    if (_shareableVertexArrays) {
        setVertexAttributes();
        // The vertex array remembers its index buffer, so it is unbound first; clearing the index
        // binding below while it was still bound would take the buffer out of it.
        platform::GLExtensions::bindVertexArray(0);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // The binds above went past the engine's state cache.
    platform::GLStateCache::invalidate();
    _dirty = false;
    _buffersReady = true;
}

// Binds both buffers and points the three attributes into the vertex buffer.
void UserLineRenderer::setVertexAttributes() const
{
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    for (GLuint attribute : {platform::GLProgram::VERTEX_ATTRIB_POSITION, platform::GLProgram::VERTEX_ATTRIB_COLOR,
                             platform::GLProgram::VERTEX_ATTRIB_TEX_COORD}) {
        glEnableVertexAttribArray(attribute);
    }
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glVertexAttribPointer(platform::GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    // GL_TRUE scales the colour bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(platform::GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glVertexAttribPointer(platform::GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, texCoord)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
}

void UserLineRenderer::onDraw(platform::Renderer* renderer, const platform::AffineTransform& transform)
{
    _program->use();
    _program->setUniformsForBuiltins(renderer->getProjection(), transform);
    // GL_ONE takes the source colour as it is, so alpha must already be multiplied into it.
    platform::GLStateCache::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    platform::Texture2D* texture =
        _texture != nullptr ? _texture : platform::TextureCache::getInstance()->getWhiteTexture();
    platform::GLStateCache::bindTexture2D(0, texture != nullptr ? texture->getName() : 0);
    // Runs before this line's vertex array is bound. The array keeps referring to the same buffer
    // names, so replacing their contents does not call for a new attribute setup.
    if (_dirty) {
        _dirty = false;
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        uploadBuffer(GL_ARRAY_BUFFER, _vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    }
    if (_shareableVertexArrays) {
        platform::GLExtensions::bindVertexArray(_vertexArray);
    } else {
        // Without a vertex array the attribute pointers are context state that other draws may
        // change, so they are set for each draw.
        setVertexAttributes();
    }
    if (!_indices.empty()) {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_SHORT, nullptr);
    }
    if (_shareableVertexArrays) {
        platform::GLExtensions::bindVertexArray(0);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    renderer->addDrawnBatches(1);
    // Counts indices, six per quad, rather than the four stored vertices.
    renderer->addDrawnVertices(_indices.size());
}
