/*
 * Collects triangle, callback and group commands while a scene is walked, then draws them ordered
 * by globalZ in as few GL calls as it can. The add functions write transformed vertices and
 * indices into shared arrays that commands refer to by offset, so those arrays must last until
 * clearQueues. render runs queue 0 through executeQueue, which recurses into groups, skips or cuts
 * what later opaque quads hide, and passes the rest to a batch that flush draws.
 * renderUnlessUnchanged first compares the queue with the last drawn frame and may skip drawing.
 * Pushes and pops of groups, stencils and program overrides must be paired, because they decide
 * how the commands between them are recorded.
 */
#include "platform/render/Renderer.h"

#include "platform/render/GLExtensions.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/GLStateCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <tuple>

namespace platform {

namespace {

// getInstance and destroyInstance share this function-local static, so the slot exists from the
// first call on, and a getInstance after a destroy builds a new renderer.
std::unique_ptr<Renderer>& instanceSlot()
{
    static std::unique_ptr<Renderer> instance;
    return instance;
}

// A command may carry a null texture or state, standing for the white texture or the default
// state, so retaining and releasing have to let null pass.
void retainIfSet(Ref* object)
{
    if (object != nullptr) {
        object->retain();
    }
}

void releaseIfSet(Ref* object)
{
    if (object != nullptr) {
        object->release();
    }
}

// A blend that gives the source itself where the source is opaque.
bool isOverBlend(const BlendFunc& blend)
{
    // An additive blend, for example, falls outside: there the target still shows through an
    // opaque source, so it could neither hide what lies below nor share a batch across blends.
    return blend == BlendFunc::DISABLE || blend == BlendFunc::ALPHA_PREMULTIPLIED ||
        blend == BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// A point of scene space in clip space.
Vec2 toClipSpace(const Mat4& projection, const Vertex& vertex)
{
    // The matrix is read column by column with z taken as 0, so m[8] to m[11] play no part. After
    // the division by w the visible range is -1 to 1 on both axes.
    const float* m = projection.data();
    const float w = m[3] * vertex.x + m[7] * vertex.y + m[15];
    return Vec2((m[0] * vertex.x + m[4] * vertex.y + m[12]) / w, (m[1] * vertex.x + m[5] * vertex.y + m[13]) / w);
}

// The tolerance is absolute near zero and relative for large values: 0.001 at a = 0, about 1 at a
// = 1000.
bool nearlyEqual(float a, float b)
{
    return std::fabs(a - b) <= 1e-3f * (1.0f + std::fabs(a));
}

// Corners 0 + 3 against 1 + 2, in place and in the texture.
bool isParallelogram(const Vertex* c)
{
    // The diagonals of a parallelogram share their midpoint, so opposite corners have equal sums:
    // (0,0), (10,0), (0,5), (10,5) give (10,5) both ways. Testing u and v too makes the texture
    // mapping affine, which cutting by side parameters relies on.
    return nearlyEqual(c[0].x + c[3].x, c[1].x + c[2].x) && nearlyEqual(c[0].y + c[3].y, c[1].y + c[2].y) &&
        nearlyEqual(c[0].u + c[3].u, c[1].u + c[2].u) && nearlyEqual(c[0].v + c[3].v, c[1].v + c[2].v);
}

// The parameters along a side, clamped to it, at which a texture coordinate going from
// `from` by `span` reaches a and b.
std::pair<float, float> sideRange(float from, float span, float a, float b)
{
    // span must not be 0; trimToUnclearTexels checks that first. From 0.2 by 0.5, the coordinates
    // 0.3 and 0.6 give 0.2 and 0.8. A negative span swaps p and q, which min and max put back in
    // order.
    const float p = (a - from) / span;
    const float q = (b - from) / span;
    return {std::clamp(std::min(p, q), 0.0f, 1.0f), std::clamp(std::max(p, q), 0.0f, 1.0f)};
}

// The texels the quad's corners sample: linear filtering reads up to one texel past the
// texel a coordinate falls in.
TexelBlockMap::Range sampledTexels(const Texture2D& texture, const Vertex* corners)
{
    // Right and bottom are exclusive ends. With a width of 64, u from 0.25 to 0.5 covers texels 16
    // to 32 and gives 15 to 33. The result is not clamped, so it can start at -1 or end past the
    // texture.
    float uMin = corners[0].u;
    float uMax = uMin;
    float vMin = corners[0].v;
    float vMax = vMin;
    for (int i = 1; i < 4; ++i) {
        uMin = std::min(uMin, corners[i].u);
        uMax = std::max(uMax, corners[i].u);
        vMin = std::min(vMin, corners[i].v);
        vMax = std::max(vMax, corners[i].v);
    }
    const float width = static_cast<float>(texture.getPixelsWide());
    const float height = static_cast<float>(texture.getPixelsHigh());
    return {static_cast<int>(std::floor(uMin * width)) - 1, static_cast<int>(std::floor(vMin * height)) - 1,
            static_cast<int>(std::ceil(uMax * width)) + 1, static_cast<int>(std::ceil(vMax * height)) + 1};
}

} // namespace

// Finds the part of the sampled texels that is not clear and maps it back onto the quad as
// parameters s, from corner 0 to 1, and t, from corner 0 to 2. cut is written only when the result
// is CUT.
Renderer::QuadTrim Renderer::trimToUnclearTexels(const Texture2D& texture, const Vertex* c, std::array<Vertex, 4>* cut)
{
    const float width = static_cast<float>(texture.getPixelsWide());
    const float height = static_cast<float>(texture.getPixelsHigh());
    const std::optional<TexelBlockMap::Range> unclear =
        texture.getTexelBlocks().unclearWithin(sampledTexels(texture, c));
    if (!unclear) {
        return QuadTrim::DROP;
    }
    // Cut only parallelograms of one colour whose texture axes follow their sides.
    const float uS = c[1].u - c[0].u;
    // u and v changes along the two sides that leave corner 0. They give the direction of the
    // texture axes and later the coordinates of the cut corners.
    const float uT = c[2].u - c[0].u;
    const float vS = c[1].v - c[0].v;
    const float vT = c[2].v - c[0].v;
    // Straight means u follows side 0-1 and v side 0-2; turned is the reverse, as for an image
    // stored rotated by a quarter. The compares with 0 are exact, since with a slanted mapping a
    // box of texels is no box in s and t, and sideRange divides by the spans.
    const bool straight = uT == 0.0f && vS == 0.0f && uS != 0.0f && vT != 0.0f;
    const bool turned = uS == 0.0f && vT == 0.0f && uT != 0.0f && vS != 0.0f;
    // The cut corners copy the colour of corner 0, so a gradient would be lost.
    auto sameColour = [&c](int i) {
        return c[i].r == c[0].r && c[i].g == c[0].g && c[i].b == c[0].b && c[i].a == c[0].a;
    };
    if (!(straight || turned) || !isParallelogram(c) || !sameColour(1) || !sameColour(2) || !sameColour(3)) {
        return QuadTrim::KEEP;
    }
    // Where the quad samples within a texel of the unclear texels; past the texture's
    // edges its edge texels repeat.
    const float far = std::numeric_limits<float>::max();
    // One texel of margin stays, because linear filtering blends a neighbour's colour into it.
    // Unclear texels 16 to 32 of a texture 64 wide keep u from 15/64 to 33/64.
    const float u0 = unclear->left == 0 ? -far : static_cast<float>(unclear->left - 1) / width;
    const float u1 = unclear->right == texture.getPixelsWide() ? far : static_cast<float>(unclear->right + 1) / width;
    const float v0 = unclear->top == 0 ? -far : static_cast<float>(unclear->top - 1) / height;
    const float v1 =
        unclear->bottom == texture.getPixelsHigh() ? far : static_cast<float>(unclear->bottom + 1) / height;
    // s follows whichever texture axis runs along side 0-1 and t the other one, so a turned quad
    // takes its s range from v.
    const auto [s0, s1] = straight ? sideRange(c[0].u, uS, u0, u1) : sideRange(c[0].v, vS, v0, v1);
    const auto [t0, t1] = straight ? sideRange(c[0].v, vT, v0, v1) : sideRange(c[0].u, uT, u0, u1);
    // A side wholly beside the unclear range has both ends clamped to the same value, 0 and 0 or 1
    // and 1, which leaves nothing to draw.
    if (s0 >= s1 || t0 >= t1) {
        return QuadTrim::DROP;
    }
    // Nothing would be trimmed off, so the original corners are kept and no rounding gets into
    // them.
    if (s0 <= 0.0f && s1 >= 1.0f && t0 <= 0.0f && t1 >= 1.0f) {
        return QuadTrim::KEEP;
    }
    const float ss[2] = {s0, s1};
    const float ts[2] = {t0, t1};
    // Bit 0 of i picks s and bit 1 picks t, which yields the corner order of the input: (s0,t0),
    // (s1,t0), (s0,t1), (s1,t1). On a quad 100 wide from x = 0, s from 0.25 to 0.75 gives x from
    // 25 to 75.
    for (int i = 0; i < 4; ++i) {
        const float s = ss[i & 1];
        const float t = ts[i >> 1];
        Vertex& corner = (*cut)[static_cast<std::size_t>(i)];
        corner = c[0];
        corner.x = c[0].x + s * (c[1].x - c[0].x) + t * (c[2].x - c[0].x);
        corner.y = c[0].y + s * (c[1].y - c[0].y) + t * (c[2].y - c[0].y);
        corner.u = c[0].u + s * uS + t * uT;
        corner.v = c[0].v + s * vS + t * vT;
    }
    return QuadTrim::CUT;
}

// The renderer stays owned by the slot; the returned pointer is valid until destroyInstance.
Renderer* Renderer::getInstance()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new Renderer());
    }
    return instance.get();
}

// Runs the destructor, which deletes GL buffers once flush has created them, so the GL context
// should still be current.
void Renderer::destroyInstance()
{
    instanceSlot().reset();
}

// Queue 0 is the root and stays at the bottom of the stack. _queues and _queueStencils grow side
// by side, so that one index fits both.
Renderer::Renderer()
{
    _queues.emplace_back();
    _queueStencils.emplace_back();
    _queueStack.push_back(0);
}

Renderer::~Renderer()
{
    // Queued commands and the kept frame hold references to textures and program states; both have
    // to be let go here.
    clearQueues();
    keepDrawnFrame(std::nullopt);
    // ensureBuffers creates the two buffers together, so testing one is enough.
    if (_vertexBuffer != 0) {
        // GL may hand out a deleted name again, so the state cache must not go on taking it for
        // the bound buffer.
        GLStateCache::forgetBuffer(_vertexBuffer);
        GLStateCache::forgetBuffer(_indexBuffer);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
}

// The innermost override replaces the caller's state, even when the override itself is null.
// addStencilQuadsByTexels goes round this step and calls queueTriangles, as it picks its own
// programs.
bool Renderer::addTriangles(float globalZ, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                            const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                            std::size_t indexCount, const AffineTransform& transform)
{
    if (!_programOverrides.empty()) {
        state = _programOverrides.back();
    }
    return queueTriangles(globalZ, texture, state, blend, vertices, vertexCount, indices, indexCount, transform);
}

// Copies the geometry and appends one command to the current queue. True means queued or nothing
// to draw; false means refused, with the queue and the shared arrays as they were before.
bool Renderer::queueTriangles(float globalZ, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                              const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                              std::size_t indexCount, const AffineTransform& transform)
{
    if (vertexCount == 0 || indexCount == 0) {
        return true;
    }
    // Indices have 16 bits and a command goes into one batch whole, so it may not exceed what a
    // batch can hold.
    if (vertexCount > MAX_COMMAND_VERTICES) {
        std::fprintf(stderr, "render command of %zu vertices refused\n", vertexCount);
        return false;
    }
    // While a stencil is recorded even transparent triangles may mark pixels, so they are skipped
    // only outside stencils.
    if (_stencilCommandDepth == 0 && leavesTargetUnchanged(state, blend, vertices, vertexCount)) {
        return true;
    }
    // The array sizes are read before anything is appended, so they are the offsets at which this
    // command's vertices and indices will begin.
    Command command {CommandType::TRIANGLES,
                     globalZ,
                     texture,
                     state,
                     blend,
                     _vertices.size(),
                     vertexCount,
                     _indices.size(),
                     indexCount,
                     isOpaque(texture, state, blend, vertices, vertexCount),
                     _stencilCommandDepth > 0,
                     false,
                     false};
    // Positions are brought into scene space here, on the CPU, so commands under different
    // transforms can share a draw call and their boxes can be compared.
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Vertex vertex = vertices[i];
        Vec2 position = transform.apply(Vec2(vertex.x, vertex.y));
        vertex.x = position.x;
        vertex.y = position.y;
        _vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < indexCount; ++i) {
        // Takes back what this command appended. Texture and state are not retained yet, so
        // nothing needs releasing.
        if (indices[i] >= vertexCount) {
            _vertices.resize(command.first);
            _indices.resize(command.indexStart);
            std::fprintf(stderr, "render command with an index out of range refused\n");
            return false;
        }
        // Indices stay relative to the command's first vertex; appendToBatch adds the position in
        // the batch.
        _indices.push_back(indices[i]);
    }
    // The queue holds references of its own until clearQueues, so the caller may let go of both
    // before render.
    retainIfSet(texture);
    retainIfSet(state);
    // Widens the box around everything this stencil draws. The box starts inverted at infinity, so
    // the first command sets it, and once forgetStencilBox has emptied it, it stays empty for this
    // stencil.
    if (command.stencil && _stencilBoxQueue) {
        std::optional<Box>& stencilBox = _queueStencils[*_stencilBoxQueue].childrenShownOutside;
        if (stencilBox) {
            const Box drawn = boundingBox(command);
            stencilBox = Box {std::min(stencilBox->x0, drawn.x0), std::min(stencilBox->y0, drawn.y0),
                              std::max(stencilBox->x1, drawn.x1), std::max(stencilBox->y1, drawn.y1)};
        }
    }
    currentQueue().push_back(command);
    return true;
}

// Takes four vertices per quad, corners 1 and 2 next to corner 0 and corner 3 opposite. Quads are
// first trimmed of clear texels, then perhaps cut into stencil cells, and otherwise queued as
// plain triangles.
bool Renderer::addQuads(float globalZ, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                        const Vertex* vertices, std::size_t quadCount, const AffineTransform& transform)
{
    // Counts the quads as given, before clear ones are trimmed away.
    if (quadCount * 4 > MAX_COMMAND_VERTICES) {
        std::fprintf(stderr, "render command of %zu quads refused\n", quadCount);
        return false;
    }
    // A state of the caller's could turn clear texels into visible pixels, so trimming is left to
    // quads drawn with the default program.
    if (state == nullptr) {
        vertices = trimClearQuads(texture, blend, vertices, &quadCount);
    }
    // With every quad trimmed away the call still succeeds, as nothing would have been visible.
    if (quadCount == 0) {
        return true;
    }
    if (splitsStencilQuads(texture, vertices, quadCount)) {
        return addStencilQuadsByTexels(globalZ, texture, blend, vertices, quadCount, transform);
    }
    return addTriangles(globalZ, texture, state, blend, vertices, quadCount * 4, quadIndices(quadCount), quadCount * 6,
                        transform);
}

// Grows one shared index list on demand: quad 0 gives 0 1 2 3 2 1, quad 1 gives 4 5 6 7 6 5. A
// later call with more quads may move the storage, so the pointer should be used up at once.
const std::uint16_t* Renderer::quadIndices(std::size_t quadCount)
{
    static std::vector<std::uint16_t> indices;
    for (std::size_t quad = indices.size() / 6; indices.size() < quadCount * 6; ++quad) {
        auto base = static_cast<std::uint16_t>(quad * 4);
        const std::uint16_t pattern[6] = {base,
                                          static_cast<std::uint16_t>(base + 1),
                                          static_cast<std::uint16_t>(base + 2),
                                          static_cast<std::uint16_t>(base + 3),
                                          static_cast<std::uint16_t>(base + 2),
                                          static_cast<std::uint16_t>(base + 1)};
        indices.insert(indices.end(), pattern, pattern + 6);
    }
    return indices.data();
}

// Decides whether quads drawn into a stencil can be cut by texels. One unsuitable quad sends the
// whole call the ordinary way, so a call is never half cut.
bool Renderer::splitsStencilQuads(Texture2D* texture, const Vertex* vertices, std::size_t quadCount) const
{
    // The texture must have blocks that are wholly opaque or wholly clear, or cutting would gain
    // nothing.
    if (_stencilCommandDepth == 0 || _programOverrides.empty() || texture == nullptr ||
        !(texture->getTexelBlocks().hasOpaque() || texture->getTexelBlocks().hasClear())) {
        return false;
    }
    GLProgramState* state = _programOverrides.back();
    // Leaving out clear cells is right only because the alpha test drops their fragments, so
    // another program rules the cut out.
    if (state == nullptr ||
        state->getGLProgram() != GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_ALPHA_TEST)) {
        return false;
    }
    for (std::size_t quad = 0; quad < quadCount; ++quad) {
        const Vertex* c = vertices + quad * 4;
        // Opaque texels pass every threshold below 1 only under opaque vertices; cells are
        // cut from parallelograms.
        const bool opaqueVertices = c[0].a == 255 && c[1].a == 255 && c[2].a == 255 && c[3].a == 255;
        if (!opaqueVertices || !isParallelogram(c)) {
            return false;
        }
    }
    return true;
}

namespace {

// The ends return a or b themselves, as a + (b - a) can round to something other than b. With a
// equal to b the result is a for any finite f, which keeps the sides of upright quads exact.
float mix(float a, float b, float f)
{
    return f == 0.0f ? a : f == 1.0f ? b : a + f * (b - a);
}

// The point of the quad at parameters s and t along its sides: the quad's own corners come
// out exact, and on an upright quad x depends on s alone and y on t alone, so cells that
// share a side's parameter share its coordinate.
Vertex pointOfQuad(const Vertex* quad, float s, float t)
{
    // Colour comes from corner 0 for the whole quad. That suits stencil cells, whose corners
    // splitsStencilQuads has found opaque.
    Vertex point = quad[0];
    point.x = mix(mix(quad[0].x, quad[1].x, s), mix(quad[2].x, quad[3].x, s), t);
    point.y = mix(mix(quad[0].y, quad[1].y, s), mix(quad[2].y, quad[3].y, s), t);
    point.u = mix(mix(quad[0].u, quad[1].u, s), mix(quad[2].u, quad[3].u, s), t);
    point.v = mix(mix(quad[0].v, quad[1].v, s), mix(quad[2].v, quad[3].v, s), t);
    return point;
}

} // namespace

// Cuts the quad by quarters in its own parameters s and t, from 0 to 1, and files each remaining
// cell as opaque or tested. Cells over clear texels are filed nowhere.
void Renderer::splitStencilCell(const Texture2D& texture, const Vertex* quad, bool upright, const CellSpan& span,
                                int depth, StencilCells* cells)
{
    const Vertex corners[4] = {pointOfQuad(quad, span.s0, span.t0), pointOfQuad(quad, span.s1, span.t0),
                               pointOfQuad(quad, span.s0, span.t1), pointOfQuad(quad, span.s1, span.t1)};
    // The range includes the margin for linear filtering, so a cell counts as opaque or clear only
    // if the neighbouring texels it may read are so too.
    const TexelBlockMap::Range sampled = sampledTexels(texture, corners);
    const TexelBlockMap& blocks = texture.getTexelBlocks();
    if (blocks.isClear(sampled.left, sampled.top, sampled.right, sampled.bottom)) {
        // The alpha test drops every fragment of clear texels.
        return;
    }
    // A parallelogram's cells stay one grid, as cells of different sizes could leave gaps
    // between them; an upright quad's mixed cells are cut further while they span texels
    // enough.
    const bool opaque = blocks.isOpaque(sampled.left, sampled.top, sampled.right, sampled.bottom);
    // Small cells stop the cutting, since each further level can multiply the vertices by four for
    // little gain; the depth limit bounds the recursion for large textures.
    const bool fine = sampled.right - sampled.left < STENCIL_CELL_TEXELS ||
        sampled.bottom - sampled.top < STENCIL_CELL_TEXELS || depth >= STENCIL_MAX_DEPTH;
    // A parallelogram is cut down to STENCIL_GRID_DEPTH even where it is opaque, giving up to 4 to
    // the power of that depth cells. An upright quad stops as soon as a cell is opaque.
    if ((!upright && depth < STENCIL_GRID_DEPTH) || (upright && !opaque && !fine)) {
        // Cells on both sides of a cut get the very same middle value, so mergeStencilCells can
        // compare parameters with ==.
        const float sMiddle = (span.s0 + span.s1) / 2.0f;
        const float tMiddle = (span.t0 + span.t1) / 2.0f;
        const CellSpan quarters[4] = {{span.s0, span.t0, sMiddle, tMiddle},
                                      {sMiddle, span.t0, span.s1, tMiddle},
                                      {span.s0, tMiddle, sMiddle, span.t1},
                                      {sMiddle, tMiddle, span.s1, span.t1}};
        for (const CellSpan& quarter : quarters) {
            splitStencilCell(texture, quad, upright, quarter, depth + 1, cells);
        }
        return;
    }
    (opaque ? cells->opaque : cells->tested).push_back(span);
}

// Joins cells in two passes to save vertices. Four quarters of a quad first become two rows, s
// from 0 to 1 with t from 0 to 0.5 and from 0.5 to 1, then the one cell from 0 to 1 both ways.
void Renderer::mergeStencilCells(std::vector<CellSpan>* cells)
{
    // Neighbours in a row, then rows of one width above each other.
    auto merge = [cells](auto order, auto joins, auto join) {
        // Sorting brings cells that can join next to each other, so one pass comparing with the
        // last kept cell is enough, and a joined cell can go on growing. The front of the vector
        // is reused for the result.
        std::sort(cells->begin(), cells->end(), order);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < cells->size(); ++i) {
            if (kept > 0 && joins((*cells)[kept - 1], (*cells)[i])) {
                join(&(*cells)[kept - 1], (*cells)[i]);
            } else {
                (*cells)[kept++] = (*cells)[i];
            }
        }
        cells->resize(kept);
    };
    // Rows come first: cells of equal t range are sorted by s0 and join where one ends and the
    // next begins.
    merge([](const CellSpan& a, const CellSpan& b) { return std::tie(a.t0, a.t1, a.s0) < std::tie(b.t0, b.t1, b.s0); },
          [](const CellSpan& a, const CellSpan& b) { return a.t0 == b.t0 && a.t1 == b.t1 && a.s1 == b.s0; },
          [](CellSpan* a, const CellSpan& b) { a->s1 = b.s1; });
    // Now that rows have their full width, those with the same s range can join along t.
    merge([](const CellSpan& a, const CellSpan& b) { return std::tie(a.s0, a.s1, a.t0) < std::tie(b.s0, b.s1, b.t0); },
          [](const CellSpan& a, const CellSpan& b) { return a.s0 == b.s0 && a.s1 == b.s1 && a.t1 == b.t0; },
          [](CellSpan* a, const CellSpan& b) { a->t1 = b.t1; });
}

// Emits corners in the order quadIndices expects, from the same parameters for shared sides, so
// neighbouring cells get equal coordinates on an upright quad.
void Renderer::appendCellQuads(const Vertex* quad, const std::vector<CellSpan>& cells, std::vector<Vertex>* vertices)
{
    for (const CellSpan& cell : cells) {
        vertices->push_back(pointOfQuad(quad, cell.s0, cell.t0));
        vertices->push_back(pointOfQuad(quad, cell.s1, cell.t0));
        vertices->push_back(pointOfQuad(quad, cell.s0, cell.t1));
        vertices->push_back(pointOfQuad(quad, cell.s1, cell.t1));
    }
}

// Keeps recent splits, as the cutting depends only on the texels, the texture coordinates and
// uprightness; a moved quad therefore finds its old cells. The reference holds until the next
// call, which may reorder or drop entries.
const Renderer::StencilCells& Renderer::stencilCellsOf(const Texture2D& texture, const Vertex* quad, bool upright)
{
    const std::array<float, 8> texCoords = {quad[0].u, quad[0].v, quad[1].u, quad[1].v,
                                            quad[2].u, quad[2].v, quad[3].u, quad[3].v};
    const std::uint64_t texelMap = texture.getTexelBlocks().getSerial();
    auto kept = std::find_if(_stencilSplits.begin(), _stencilSplits.end(), [&](const StencilSplit& split) {
        return split.texelMap == texelMap && split.texCoords == texCoords && split.upright == upright;
    });
    if (kept != _stencilSplits.end()) {
        // Moves the entry found to the back, so the vector runs from least to most recently used:
        // A B C with a hit on A becomes B C A.
        std::rotate(kept, kept + 1, _stencilSplits.end());
        return _stencilSplits.back().cells;
    }
    if (_stencilSplits.size() >= KEPT_STENCIL_SPLITS) {
        // The front is the split unused for longest.
        _stencilSplits.erase(_stencilSplits.begin());
    }
    StencilSplit split {texelMap, texCoords, upright, {}};
    splitStencilCell(texture, quad, upright, CellSpan {0.0f, 0.0f, 1.0f, 1.0f}, 0, &split.cells);
    if (upright) {
        mergeStencilCells(&split.cells.opaque);
        mergeStencilCells(&split.cells.tested);
    }
    _stencilSplits.push_back(std::move(split));
    return _stencilSplits.back().cells;
}

// Queues up to two commands in place of one, opaque cells with the colour program and mixed cells
// with the alpha test. Both go through queueTriangles, because addTriangles would put the override
// back on the opaque cells.
bool Renderer::addStencilQuadsByTexels(float globalZ, Texture2D* texture, const BlendFunc& blend,
                                       const Vertex* vertices, std::size_t quadCount, const AffineTransform& transform)
{
    // Each quad is cut into cells; cells over opaque texels keep every fragment, so they go
    // without the texture and the alpha test, and cells over clear texels are left out.
    // Stencil fragments only set a bit, so cells may overlap but must leave no gap: only an
    // upright quad's cells, whose shared sides have one coordinate, are merged.
    std::vector<Vertex> opaqueVertices;
    std::vector<Vertex> testedVertices;
    bool allUpright = true;
    for (std::size_t quad = 0; quad < quadCount; ++quad) {
        const Vertex* c = vertices + quad * 4;
        // Upright in the scene: x of the frame from x alone, y from y alone.
        const bool upright = transform.b == 0.0f && transform.c == 0.0f && c[0].x == c[2].x && c[1].x == c[3].x &&
            c[0].y == c[1].y && c[2].y == c[3].y;
        // One slanted quad bars the whole command from hiding what follows, as findHiddenCommands
        // reads each of its quads as an upright box.
        allUpright = allUpright && upright;
        const StencilCells& cells = stencilCellsOf(*texture, c, upright);
        appendCellQuads(c, cells.opaque, &opaqueVertices);
        appendCellQuads(c, cells.tested, &testedVertices);
    }
    GLProgramState* testState = _programOverrides.back();
    // Cutting can multiply the vertices; if either part outgrows one command, the quads are queued
    // uncut, which marks the same pixels.
    if (opaqueVertices.size() > MAX_COMMAND_VERTICES || testedVertices.size() > MAX_COMMAND_VERTICES) {
        return queueTriangles(globalZ, texture, testState, blend, vertices, quadCount * 4, quadIndices(quadCount),
                              quadCount * 6, transform);
    }
    GLProgramState* colourState = GLProgramState::getOrCreateWithGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_POSITION_COLOR));
    const std::size_t opaqueQuads = opaqueVertices.size() / 4;
    const std::size_t testedQuads = testedVertices.size() / 4;
    // With no opaque cells queueTriangles would queue nothing and back() would be some other
    // command. The opaque command hides what follows only if every open stencil hides its
    // children, since otherwise its pixels are where children do show.
    if (opaqueQuads > 0) {
        if (!queueTriangles(globalZ, texture, colourState, blend, opaqueVertices.data(), opaqueVertices.size(),
                            quadIndices(opaqueQuads), opaqueQuads * 6, transform)) {
            return false;
        }
        // Cells upright in the scene, each a box of its own.
        currentQueue().back().hidesFollowing =
            allUpright && std::all_of(_stencilHides.begin(), _stencilHides.end(), [](bool hides) { return hides; });
    }
    // With no tested cells this queues nothing and returns true.
    return queueTriangles(globalZ, texture, testState, blend, testedVertices.data(), testedVertices.size(),
                          quadIndices(testedQuads), testedQuads * 6, transform);
}

// Returns the caller's array if no quad changes, else _visibleQuads, which the next call
// overwrites. quadCount goes in as the number given and comes out as the number kept.
const Vertex* Renderer::trimClearQuads(Texture2D* texture, const BlendFunc& blend, const Vertex* vertices,
                                       std::size_t* quadCount)
{
    // Under these two blends clear texels leave the target as it was; with blending off they would
    // overwrite it, so those quads must stay.
    const bool blendKeepsClear = blend == BlendFunc::ALPHA_PREMULTIPLIED || blend == BlendFunc::ALPHA_NON_PREMULTIPLIED;
    if (texture == nullptr || !texture->getTexelBlocks().hasClear() || !blendKeepsClear || _stencilCommandDepth > 0 ||
        !_programOverrides.empty()) {
        return vertices;
    }
    std::size_t kept = 0;
    bool changed = false;
    for (std::size_t quad = 0; quad < *quadCount; ++quad) {
        const Vertex* corners = vertices + quad * 4;
        std::array<Vertex, 4> cut;
        const QuadTrim trim = trimToUnclearTexels(*texture, corners, &cut);
        // The copy is made only at the first change, taking over the quads before it. If the third
        // of four is dropped, the first two are copied here, the fourth is added below and
        // quadCount becomes 3.
        if (trim != QuadTrim::KEEP && !changed) {
            _visibleQuads.assign(vertices, corners);
            changed = true;
        }
        if (trim == QuadTrim::DROP) {
            continue;
        }
        if (changed) {
            const Vertex* drawn = trim == QuadTrim::CUT ? cut.data() : corners;
            _visibleQuads.insert(_visibleQuads.end(), drawn, drawn + 4);
        }
        ++kept;
    }
    *quadCount = kept;
    return changed ? _visibleQuads.data() : vertices;
}

// Starts recording a stencil in the current queue. For an outermost one that hides its children it
// also opens the box that lets drawPartsOutsideStencil draw the surroundings without the stencil.
void Renderer::pushStencilCommands(bool hidesChildren)
{
    const std::size_t queue = _queueStack.back();
    // Asked before the current queue is marked as clipping, or it would always be true. It also
    // finds an earlier stencil in this same queue, whose clipping a box of the new one would not
    // account for.
    const bool enclosed = std::any_of(_queueStack.begin(), _queueStack.end(),
                                      [this](std::size_t index) { return _queueStencils[index].clips; });
    _queueStencils[queue].clips = true;
    _queueStencils[queue].childrenShownOutside.reset();
    if (hidesChildren && !enclosed && _stencilCommandDepth == 0) {
        constexpr float FAR = std::numeric_limits<float>::infinity();
        // An inverted box holds nothing, and min and max with the first command's box give just
        // that box.
        _queueStencils[queue].childrenShownOutside = Box {FAR, FAR, -FAR, -FAR};
        _stencilBoxQueue = queue;
    }
    // The depth and _stencilHides change together, so popStencilCommands can take one off each.
    ++_stencilCommandDepth;
    _stencilHides.push_back(hidesChildren);
}

// A pop too many is ignored. Leaving the outermost stencil ends the growth of its box, but the box
// itself stays with the queue for executeQueue.
void Renderer::popStencilCommands()
{
    if (_stencilCommandDepth > 0) {
        --_stencilCommandDepth;
        _stencilHides.pop_back();
    }
    if (_stencilCommandDepth == 0) {
        _stencilBoxQueue.reset();
    }
}

// Gives up the box of the stencil being recorded when its extent can no longer be told; the
// group's children are then drawn whole under the stencil test.
void Renderer::forgetStencilBox()
{
    if (_stencilCommandDepth > 0 && _stencilBoxQueue) {
        _queueStencils[*_stencilBoxQueue].childrenShownOutside.reset();
    }
}

void Renderer::addCustom(float globalZ, CustomCallback callback, const AffineTransform& transform, std::uint32_t flags)
{
    // What a callback draws into a stencil is not known.
    forgetStencilBox();
    // For a callback, first is the index of its entry in _customs, not an offset into the
    // vertices.
    Command command {CommandType::CUSTOM, globalZ, nullptr, nullptr, BlendFunc(), _customs.size(), 0, 0, 0, false, false, false, false};
    _customs.push_back({std::move(callback), transform, flags});
    currentQueue().push_back(command);
}

// For callbacks that only change state and draw nothing. The mark lets groupBox and
// drawPartsOutsideStencil pass over them instead of giving up; addCustom has just pushed the
// command, so back() is the right one.
void Renderer::addStateCustom(float globalZ, CustomCallback callback, const AffineTransform& transform)
{
    addCustom(globalZ, std::move(callback), transform);
    currentQueue().back().stateOnly = true;
}

// A group is a single command in its parent that points to a queue of its own, so its contents are
// sorted by globalZ among themselves and move as one within the parent.
void Renderer::pushGroup(float globalZ)
{
    forgetStencilBox();
    std::size_t queueIndex = _queues.size();
    _queues.emplace_back();
    _queueStencils.emplace_back();
    Command command {CommandType::GROUP, globalZ, nullptr, nullptr, BlendFunc(), queueIndex, 0, 0, 0, false, false, false, false};
    // Must happen while the parent is still the current queue. After the next line the group would
    // hold its own command and nothing in the parent would lead to it.
    currentQueue().push_back(command);
    _queueStack.push_back(queueIndex);
}

void Renderer::popGroup()
{
    assert(_queueStack.size() > 1 && "popGroup without pushGroup");
    // Keeps the root on the stack even where asserts are compiled out, as the add functions need a
    // current queue.
    if (_queueStack.size() > 1) {
        _queueStack.pop_back();
    }
}

// The state is not retained here, so it must stay alive until it is popped; commands queued under
// it take references of their own.
void Renderer::pushProgramOverride(GLProgramState* state)
{
    _programOverrides.push_back(state);
}

void Renderer::popProgramOverride()
{
    if (!_programOverrides.empty()) {
        _programOverrides.pop_back();
    }
}

// Tasks run once, in the order added, after the next render or after a frame that
// renderUnlessUnchanged skips.
void Renderer::addPostRenderTask(std::function<void()> task)
{
    _postRenderTasks.push_back(std::move(task));
}

bool Renderer::hasQueuedCommands() const
{
    // Looking at the root is enough, since a group leaves a command in its parent.
    return !_queues.front().empty();
}

void Renderer::setProjection(const Mat4& projection)
{
    // A batch is drawn with the projection in force at the flush, so pending vertices must go out
    // before it changes.
    flush();
    _projection = projection;
}

// Draws and empties the queue. A call from inside rendering, such as from a callback, returns
// without effect.
void Renderer::render()
{
    if (_rendering) {
        return;
    }
    _rendering = true;
    ++_renderCount;
    _drawnBatches = 0;
    _drawnVertices = 0;
    _stencilDepth = 0;
    // A callback may have set another projection in the last frame, so each frame starts from the
    // default one.
    _projection = _defaultProjection;
    _defaultState = GLProgramState::getOrCreateWithGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_SPRITE_NO_MVP));
    // Code outside the renderer may have changed GL state since the last frame, so cached bindings
    // cannot be relied on.
    GLStateCache::invalidate();
    // With a foreign vertex array still bound, the attribute and element buffer settings of flush
    // would go into that one.
    if (GLExtensions::supportsShareableVAOs()) {
        GLExtensions::bindVertexArray(0);
    }
    executeQueue(0, {});
    // executeQueue leaves its last batch pending. It has to be drawn before clearQueues lets go of
    // the textures and states it uses.
    flush();
    _backdrop.endFrame();
    clearQueues();
    _rendering = false;

    // The tasks are swapped out first, so one that adds another does not disturb the loop; the new
    // one waits for the next frame. By now the queue is empty and _rendering is off, so tasks may
    // queue commands or render.
    std::vector<std::function<void()>> tasks;
    tasks.swap(_postRenderTasks);
    for (auto& task : tasks) {
        task();
    }
}

// Returns false if the frame would look the same as the last one and drawing was skipped, true
// otherwise. A call during rendering returns true and does nothing.
bool Renderer::renderUnlessUnchanged()
{
    if (_rendering) {
        return true;
    }
    // Recorded before render, which empties the queue. The record holds references, which either
    // the loop below or keepDrawnFrame takes care of.
    std::optional<DrawnFrame> frame = recordQueue();
    // drawnAt must equal the render count: any render since then may have drawn something else, so
    // the target need not show the kept frame any more.
    if (frame && _lastDrawnFrame && _lastDrawnFrame->drawnAt == _renderCount && drawSame(*frame, *_lastDrawnFrame)) {
        // Gives back the references recordQueue took; the kept frame has its own.
        for (const Command& command : frame->commands) {
            releaseIfSet(command.texture);
            releaseIfSet(command.state);
        }
        // The requested clear belongs to the skipped frame and must not carry over into the next
        // one.
        _frameClear.reset();
        clearQueues();
        std::vector<std::function<void()>> tasks;
        tasks.swap(_postRenderTasks);
        for (auto& task : tasks) {
            task();
        }
        return false;
    }
    render();
    if (frame) {
        // render has raised the count, so this marks the frame as the latest one drawn.
        frame->drawnAt = _renderCount;
    }
    keepDrawnFrame(std::move(frame));
    return true;
}

// Copies the frame for comparison, or returns nothing if it cannot be compared: groups, callbacks,
// stencils and states with values of their own can change the picture without a trace in the
// copied data.
std::optional<Renderer::DrawnFrame> Renderer::recordQueue() const
{
    if (_queues.size() != 1 || !_customs.empty()) {
        return std::nullopt;
    }
    DrawnFrame frame;
    frame.commands = _queues.front();
    // Everything is checked before anything is retained, so the early return leaves no reference
    // behind.
    for (const Command& command : frame.commands) {
        if (command.type != CommandType::TRIANGLES || command.stencil ||
            (command.state != nullptr && command.state->hasValues())) {
            return std::nullopt;
        }
    }
    for (const Command& command : frame.commands) {
        retainIfSet(command.texture);
        retainIfSet(command.state);
        // The pointer stays the same when a texture gets new texels; the version tells them apart.
        // Null gets 0, which keeps the list in step with the commands.
        frame.textureVersions.push_back(command.texture != nullptr ? command.texture->getContentVersion() : 0);
    }
    frame.vertices = _vertices;
    frame.indices = _indices;
    frame.clear = _frameClear;
    frame.projection = _defaultProjection;
    glGetIntegerv(GL_VIEWPORT, frame.viewport.data());
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame.framebuffer);
    return frame;
}

// Textures and states are compared by pointer. That holds because the kept frame retains them, so
// no new object can have taken their address.
bool Renderer::drawSame(const DrawnFrame& a, const DrawnFrame& b)
{
    const auto sameCommand = [](const Command& x, const Command& y) {
        // The stencil flag is not compared, since recordQueue refuses frames with stencil
        // commands.
        return x.type == y.type && x.globalZ == y.globalZ && x.texture == y.texture && x.state == y.state &&
            x.blend == y.blend && x.first == y.first && x.vertexCount == y.vertexCount &&
            x.indexStart == y.indexStart && x.indexCount == y.indexCount && x.opaque == y.opaque &&
            x.stateOnly == y.stateOnly && x.hidesFollowing == y.hidesFollowing;
    };
    const auto sameClear = [](const std::optional<FrameClear>& x, const std::optional<FrameClear>& y) {
        return x.has_value() == y.has_value() && (!x || (x->framebuffer == y->framebuffer && x->colour == y->colour));
    };
    // Bytes are stricter than float compares, as 0.0 and -0.0 differ. A false difference costs
    // only a redraw.
    const auto sameBytes = [](const auto& x, const auto& y) {
        return x.size() == y.size() && (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    };
    // The short compares come first, so a changed frame is often found before the vertices are
    // read.
    return a.framebuffer == b.framebuffer && a.viewport == b.viewport && a.projection.m == b.projection.m &&
        sameClear(a.clear, b.clear) && a.textureVersions == b.textureVersions &&
        std::equal(a.commands.begin(), a.commands.end(), b.commands.begin(), b.commands.end(), sameCommand) &&
        sameBytes(a.vertices, b.vertices) && sameBytes(a.indices, b.indices);
}

// Takes over the references of the new frame and releases those of the old one. An object in both
// survives, as each frame counted it; passing no frame just lets go of the old one.
void Renderer::keepDrawnFrame(std::optional<DrawnFrame> frame)
{
    if (_lastDrawnFrame) {
        for (const Command& command : _lastDrawnFrame->commands) {
            releaseIfSet(command.texture);
            releaseIfSet(command.state);
        }
    }
    _lastDrawnFrame = std::move(frame);
}

// True only if the pixels drawn replace what was there: an over blend, a known program, an opaque
// texture and full alpha at the vertices. Any doubt gives false, which costs speed but not
// correctness.
bool Renderer::isOpaque(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
                        std::size_t vertexCount) const
{
    if (!isOverBlend(blend)) {
        return false;
    }
    // The colour program gives the vertex colour itself.
    if (state != nullptr &&
        state !=
            GLProgramState::getOrCreateWithGLProgram(
                GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_POSITION_COLOR))) {
        return false;
    }
    Texture2D* drawn = texture != nullptr ? texture : TextureCache::getInstance()->getWhiteTexture();
    if (drawn == nullptr || !drawn->isOpaque()) {
        return false;
    }
    return std::all_of(vertices, vertices + vertexCount, [](const Vertex& vertex) { return vertex.a == 255; });
}

bool Renderer::leavesTargetUnchanged(GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
                                     std::size_t vertexCount)
{
    // A state of the caller's may ignore the vertex colour, so transparent vertices prove nothing
    // there.
    if (state != nullptr) {
        return false;
    }
    // Transparent vertices add nothing under the straight blend, nor under the
    // premultiplied one when their colour is premultiplied to black as well.
    auto transparent = [](const Vertex& vertex) { return vertex.a == 0; };
    auto black = [](const Vertex& vertex) { return vertex.a == 0 && vertex.r == 0 && vertex.g == 0 && vertex.b == 0; };
    if (blend == BlendFunc::ALPHA_NON_PREMULTIPLIED) {
        return std::all_of(vertices, vertices + vertexCount, transparent);
    }
    // Other blends, among them disabled blending, give false: there transparent black would still
    // overwrite the target or might change it.
    return blend == BlendFunc::ALPHA_PREMULTIPLIED && std::all_of(vertices, vertices + vertexCount, black);
}

// Depends on the current projection. Under an orthographic one of 800 by 600 from the origin, a
// quad from (0,0) to (800,600) gives -1 to 1 on both axes and covers the target exactly.
bool Renderer::coversTarget(const Command& command) const
{
    if (!command.opaque || !uprightQuadBox(command)) {
        return false;
    }
    const Vertex* quad = &_vertices[command.first];
    const Vec2 a = toClipSpace(_projection, quad[0]);
    const Vec2 b = toClipSpace(_projection, quad[3]);
    return std::min(a.x, b.x) <= -1.0f && std::max(a.x, b.x) >= 1.0f && std::min(a.y, b.y) <= -1.0f &&
        std::max(a.y, b.y) >= 1.0f;
}

// Gives a box only if the command is a single quad that fills it, with the index order of
// quadIndices. Callers use the box as the exact area drawn, not just as a bound.
std::optional<Renderer::Box> Renderer::uprightQuadBox(const Command& command) const
{
    if (command.type != CommandType::TRIANGLES || command.vertexCount != 4 || command.indexCount != 6) {
        return std::nullopt;
    }
    static constexpr std::uint16_t QUAD_INDICES[6] = {0, 1, 2, 3, 2, 1};
    if (!std::equal(QUAD_INDICES, QUAD_INDICES + 6,
                    _indices.begin() + static_cast<std::ptrdiff_t>(command.indexStart))) {
        return std::nullopt;
    }
    const Vertex* quad = &_vertices[command.first];
    // Exact compares: a quad turned by the slightest angle gives no box and is then drawn in the
    // ordinary way.
    const bool upright =
        quad[0].x == quad[2].x && quad[1].x == quad[3].x && quad[0].y == quad[1].y && quad[2].y == quad[3].y;
    if (!upright) {
        return std::nullopt;
    }
    return boundingBox(command);
}

// Needs at least one vertex, which queueTriangles ensures. Vertices that no index uses count too,
// so the box may be larger than the area drawn.
Renderer::Box Renderer::boundingBox(const Command& command) const
{
    const Vertex* vertices = &_vertices[command.first];
    Box box {vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (std::size_t i = 1; i < command.vertexCount; ++i) {
        box.x0 = std::min(box.x0, vertices[i].x);
        box.y0 = std::min(box.y0, vertices[i].y);
        box.x1 = std::max(box.x1, vertices[i].x);
        box.y1 = std::max(box.y1, vertices[i].y);
    }
    return box;
}

// Bounds all a group may draw, nested groups included, or returns nothing if a callback in it may
// draw. An empty group keeps the inverted box, which lies inside any cover.
std::optional<Renderer::Box> Renderer::groupBox(std::size_t queueIndex) const
{
    // Empty until something is drawn.
    constexpr float FAR = std::numeric_limits<float>::infinity();
    Box box {FAR, FAR, -FAR, -FAR};
    auto add = [&box](const Box& part) {
        box = Box {std::min(box.x0, part.x0), std::min(box.y0, part.y0), std::max(box.x1, part.x1),
                   std::max(box.y1, part.y1)};
    };
    for (const Command& command : _queues[queueIndex]) {
        if (command.type == CommandType::TRIANGLES) {
            add(boundingBox(command));
        } else if (command.type == CommandType::GROUP) {
            const std::optional<Box> inner = groupBox(command.first);
            if (!inner) {
                return std::nullopt;
            }
            add(*inner);
        } else if (!command.stateOnly) {
            return std::nullopt;
        }
    }
    return box;
}

// Stencil commands do not hide colour below them, and a translucent quad lets it through, so
// neither gives a box.
std::optional<Renderer::Box> Renderer::occludingBox(const Command& command) const
{
    if (!command.opaque || command.stencil) {
        return std::nullopt;
    }
    return uprightQuadBox(command);
}

// A plain quad is upright and of one colour, so any part of it can be drawn as a box with corner
// 0's colour. Cutting and drawing by a clear both rest on this.
bool Renderer::isPlainQuad(const Command& command) const
{
    if (command.stencil || !isOverBlend(command.blend)) {
        return false;
    }
    // The colour program gives the vertex colour, the sprite program the vertex colour
    // times the white texture's.
    GLProgramState* colourState = GLProgramState::getOrCreateWithGLProgram(
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_POSITION_COLOR));
    const bool plainProgram = command.state == nullptr || command.state == colourState;
    Texture2D* white = TextureCache::getInstance()->getWhiteTexture();
    const bool plainTexture = command.texture == nullptr || command.texture == white;
    if (!plainProgram || !plainTexture || !uprightQuadBox(command)) {
        return false;
    }
    const Vertex* c = &_vertices[command.first];
    return std::all_of(c + 1, c + 4, [c](const Vertex& v) {
        return v.r == c[0].r && v.g == c[0].g && v.b == c[0].b && v.a == c[0].a;
    });
}

// Finds what need not be drawn, going from the last command back and collecting opaque boxes on
// the way. coveredBy holds boxes the enclosing queues draw over this one. The result is indexed
// like commands; entries before first stay at their default.
std::vector<Renderer::Visibility> Renderer::findHiddenCommands(const std::vector<Command>& commands, std::size_t first,
                                                               const std::vector<Box>& coveredBy) const
{
    std::vector<Visibility> visibility(commands.size());
    // Opaque boxes drawn later in the stretch, from the end back; those drawn after the
    // group hide all of it.
    std::vector<Box> later;
    auto area = [](const Box& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); };
    // Cells of stencils that keep what follows them off their pixels, by the command.
    std::vector<std::pair<std::size_t, Box>> holes;
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& command = commands[i];
        if (command.type != CommandType::TRIANGLES || !command.hidesFollowing) {
            continue;
        }
        for (std::size_t quad = 0; quad * 4 < command.vertexCount; ++quad) {
            const Vertex* c = &_vertices[command.first + quad * 4];
            // Only cells upright in the scene get hidesFollowing, so corners 0 and 3 span the
            // whole cell.
            holes.emplace_back(i, Box {std::min(c[0].x, c[3].x), std::min(c[0].y, c[3].y), std::max(c[0].x, c[3].x),
                                       std::max(c[0].y, c[3].y)});
        }
    }
    // Visits the last command first and ends with first itself; the index is lowered before the
    // body uses it.
    for (std::size_t i = commands.size(); i-- > first;) {
        const Command& command = commands[i];
        std::optional<Box> drawn;
        if (command.type == CommandType::TRIANGLES && !command.stencil) {
            drawn = boundingBox(command);
        } else if (command.type == CommandType::GROUP) {
            drawn = groupBox(command.first);
        }
        if (!drawn) {
            // Custom commands may read the frame or change where and how drawing goes.
            if (command.type != CommandType::TRIANGLES) {
                later.clear();
            }
            continue;
        }
        // A command can be hidden by what encloses its group, by opaque quads drawn later, and by
        // stencil cells set before it, hence the test on the hole's index.
        std::vector<Box> covers = coveredBy;
        covers.insert(covers.end(), later.begin(), later.end());
        for (const auto& [stencil, hole] : holes) {
            if (stencil < i) {
                covers.push_back(hole);
            }
        }
        const Box box = *drawn;
        const bool plain = command.type == CommandType::TRIANGLES && isPlainQuad(command);
        float largestHidden = 0.0f;
        for (const Box& cover : covers) {
            // A cover that contains the whole box settles it and replaces any cut found so far;
            // equal sides count as contained.
            if (cover.x0 <= box.x0 && cover.y0 <= box.y0 && box.x1 <= cover.x1 && box.y1 <= cover.y1) {
                visibility[i].kind = Visibility::Kind::DROP;
                break;
            }
            const Box hidden {std::max(box.x0, cover.x0), std::max(box.y0, cover.y0), std::min(box.x1, cover.x1),
                              std::min(box.y1, cover.y1)};
            // Only the largest overlap is cut out. For a box of 100 by 100 at the origin and a
            // cover from x = 40 to 200 over its full height, the part from 40 to 100 is left out
            // and 40 by 100 remain.
            if (plain && hidden.x0 < hidden.x1 && hidden.y0 < hidden.y1 && area(hidden) > largestHidden) {
                largestHidden = area(hidden);
                visibility[i].kind = Visibility::Kind::CUT;
                visibility[i].hidden = hidden;
            }
        }
        if (command.type == CommandType::GROUP) {
            // executeQueue hands these on, so commands inside the group can be hidden by the same
            // boxes.
            visibility[i].coveredBy = std::move(covers);
        }
        // Done after the command's own test, so a quad does not hide itself.
        if (const std::optional<Box> cover = occludingBox(command)) {
            // The largest few, so that many small quads take no long search.
            auto smallest = std::min_element(later.begin(), later.end(),
                                             [&area](const Box& a, const Box& b) { return area(a) < area(b); });
            // This test comes first because smallest is the end iterator while the list is empty.
            if (later.size() < MAX_OCCLUDERS) {
                later.push_back(*cover);
            } else if (area(*smallest) < area(*cover)) {
                *smallest = *cover;
            }
        }
    }
    return visibility;
}

// Finds the last quad covering the target in the leading run of triangles; what comes before it
// cannot be seen. The run ends at a group or callback, whose effects must not be skipped. 0 may
// also mean that nothing covers, so executeQueue asks again.
std::size_t Renderer::firstVisibleCommand(const std::vector<Command>& commands) const
{
    std::size_t first = 0;
    for (std::size_t i = 0; i < commands.size() && commands[i].type == CommandType::TRIANGLES; ++i) {
        if (coversTarget(commands[i])) {
            first = i;
        }
    }
    return first;
}

// Tries to draw a textured quad over the whole target through the backdrop cache. On false the
// caller has to draw the command itself.
bool Renderer::copyBackdrop(const Command& command)
{
    if (command.texture == nullptr || !coversTarget(command)) {
        return false;
    }
    BackdropCache::Corners corners;
    std::copy_n(_vertices.begin() + static_cast<std::ptrdiff_t>(command.first), corners.size(), corners.begin());
    // Earlier vertices must not end up in the batch that the function below draws for this quad
    // alone.
    flush();
    const bool copied = _backdrop.draw(command.texture, corners, [this, &command] {
        appendToBatch(command);
        flush();
    });
    // The copy bypasses flush, so it is added to the frame's counts here.
    if (copied) {
        _drawnBatches += 1;
        _drawnVertices += corners.size();
    }
    return copied;
}

// Only notes the clear. executeQueue carries it out when the root queue starts, once it is known
// whether the first quad makes it needless.
void Renderer::clearFrameBeforeDrawing(GLuint framebuffer, const Color4F& colour)
{
    _frameClear = FrameClear {framebuffer, colour};
}

// Needs _frameClear to be set and uses it up. Returns true if the clear also drew cover; false
// means cover, if given, is still to be drawn, whether or not a clear took place.
bool Renderer::clearFrameColour(const Command* cover)
{
    FrameClear clear = *_frameClear;
    _frameClear.reset();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // cover hides only the framebuffer being drawn to, so a clear meant for another one has to be
    // done in full.
    const bool sameTarget = static_cast<GLuint>(bound) == clear.framebuffer;
    // A clear fills the frame for a fraction of what shading each pixel of the quad costs.
    const bool drawnByClear = sameTarget && cover != nullptr && isPlainQuad(*cover);
    if (drawnByClear) {
        // cover has passed coversTarget and is thus opaque, so its vertex colour is the final
        // colour of the pixels.
        clear.colour = Color4F(Color4B(_vertices[cover->first].r, _vertices[cover->first].g,
                                       _vertices[cover->first].b, _vertices[cover->first].a));
    } else if (sameTarget && cover != nullptr) {
        // The quad will overwrite the whole target, so clearing first would be wasted.
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, clear.framebuffer);
    glClearColor(clear.colour.r, clear.colour.g, clear.colour.b, clear.colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
    // Puts the drawing target back, as the clear may have been for another framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return drawnByClear;
}

void Renderer::executeQueue(std::size_t queueIndex, const std::vector<Box>& coveredBy)
{
    // Taking the queue out keeps the loop valid if a callback pushes a group and _queues moves its
    // storage.
    std::vector<Command> commands = std::move(_queues[queueIndex]);
    // Stable, so commands of equal globalZ keep the order they were added in, which decides what
    // lies on top.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
    std::size_t first = firstVisibleCommand(commands);
    const bool covered = queueIndex == 0 && !commands.empty() && coversTarget(commands[first]);
    const bool drawnByClear =
        queueIndex == 0 && _frameClear && clearFrameColour(covered ? &commands[first] : nullptr);
    // A first command over the frame may be copied from the backdrop; it stays whole.
    const bool backdrop = covered && !drawnByClear;
    if (drawnByClear) {
        // The clear has already put this quad's colour everywhere.
        first += 1;
    }
    // A quad left to the backdrop is kept out of the search, so it is not cut or dropped.
    const std::vector<Visibility> visibility = findHiddenCommands(commands, backdrop ? first + 1 : first, coveredBy);
    // May already put the outer parts of quads into the batch. limits then holds the remainder
    // that still has to be drawn in its turn.
    const std::vector<std::optional<Box>> limits = drawPartsOutsideStencil(queueIndex, commands, first, visibility);
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& command = commands[i];
        switch (command.type) {
        case CommandType::TRIANGLES:
            if (visibility[i].kind == Visibility::Kind::DROP) {
                break;
            }
            if (limits[i]) {
                // Draws only what is left within the stencil's box, less a part hidden by later
                // quads. An empty Box has no area and so cuts nothing.
                appendPartsOutside(command, *limits[i],
                                   visibility[i].kind == Visibility::Kind::CUT ? visibility[i].hidden : Box {});
            } else if (visibility[i].kind == Visibility::Kind::CUT) {
                appendPartsOutside(command, boundingBox(command), visibility[i].hidden);
            } else if (!backdrop || i != first || !copyBackdrop(command)) {
                appendToBatch(command);
            }
            break;
        case CommandType::CUSTOM: {
            // What was queued earlier must be on the target before the callback draws over it or
            // changes state.
            flush();
            // Copied, because the callback may add callbacks and so move the storage of _customs.
            CustomEntry entry = _customs[command.first];
            if (entry.callback) {
                entry.callback(this, entry.transform, entry.flags);
            }
            // The callback may have changed GL state without the cache knowing.
            GLStateCache::invalidate();
            if (GLExtensions::supportsShareableVAOs()) {
                GLExtensions::bindVertexArray(0);
            }
            break;
        }
        case CommandType::GROUP:
            if (visibility[i].kind != Visibility::Kind::DROP) {
                executeQueue(command.first, visibility[i].coveredBy);
            }
            break;
        }
    }
    // Put back for clearQueues, which releases the textures and states through the commands.
    _queues[queueIndex] = std::move(commands);
}

// Makes the current batch fit for vertexCount more vertices of this command, flushing the old one
// if texture, program, blend or size do not fit. False means there is no program state to draw
// with.
bool Renderer::prepareBatch(const Command& command, std::size_t vertexCount)
{
    Texture2D* texture = command.texture != nullptr ? command.texture : TextureCache::getInstance()->getWhiteTexture();
    GLuint textureName = texture != nullptr ? texture->getName() : 0;
    GLProgramState* state = command.state != nullptr ? command.state : _defaultState;
    if (state == nullptr) {
        return false;
    }
    // Opaque pixels come out the same under every over blend.
    const bool blendsAgree = command.blend == _batchBlend ||
        (isOverBlend(command.blend) && isOverBlend(_batchBlend) && (command.opaque || _batchOpaque));
    // An empty batch counts as different, since flush leaves its old texture and blend values in
    // place.
    bool sameBatch = !_batchIndices.empty() && textureName == _batchTexture && state == _batchState && blendsAgree &&
        _batchVertices.size() + vertexCount <= MAX_COMMAND_VERTICES;
    if (!sameBatch) {
        flush();
        _batchTexture = textureName;
        _batchState = state;
        // A batch of opaque commands alone needs no blending. It takes a blend when the first
        // translucent command joins, which leaves the opaque pixels unchanged; a second
        // translucent command with another blend then forces a flush.
        _batchBlend = command.opaque ? BlendFunc::DISABLE : command.blend;
        _batchOpaque = command.opaque;
    } else if (_batchOpaque && !command.opaque) {
        _batchBlend = command.blend;
        _batchOpaque = false;
    }
    return true;
}

void Renderer::appendToBatch(const Command& command)
{
    if (!prepareBatch(command, command.vertexCount)) {
        return;
    }
    // Read after prepareBatch, which may have emptied the batch. With 8 vertices there already,
    // index 3 of the command becomes 11; the size limit keeps the sum within 16 bits.
    auto base = static_cast<std::uint16_t>(_batchVertices.size());
    _batchVertices.insert(_batchVertices.end(), _vertices.begin() + static_cast<std::ptrdiff_t>(command.first),
                          _vertices.begin() + static_cast<std::ptrdiff_t>(command.first + command.vertexCount));
    for (std::size_t i = 0; i < command.indexCount; ++i) {
        _batchIndices.push_back(static_cast<std::uint16_t>(base + _indices[command.indexStart + i]));
    }
}

// For a stencil that hides its children, draws the parts of plain quads outside the stencil's box
// before the stencil is set up, so fewer pixels need the stencil test. Returns for each such quad
// the inner box still to be drawn.
std::vector<std::optional<Renderer::Box>> Renderer::drawPartsOutsideStencil(std::size_t queueIndex,
                                                                           const std::vector<Command>& commands,
                                                                           std::size_t first,
                                                                           const std::vector<Visibility>& visibility)
{
    std::vector<std::optional<Box>> limits(commands.size());
    const std::optional<Box>& stencilBox = _queueStencils[queueIndex].childrenShownOutside;
    if (!stencilBox) {
        return limits;
    }
    // One unit more on each side keeps out the pixels the stencil's edges pass through.
    const Box within {stencilBox->x0 - 1.0f, stencilBox->y0 - 1.0f, stencilBox->x1 + 1.0f, stencilBox->y1 + 1.0f};
    // Strict compares, so boxes that only share a side do not meet.
    auto meet = [](const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
    // What the group draws before a command, as boxes.
    std::vector<Box> drawnBefore;
    for (std::size_t i = first; i < commands.size(); ++i) {
        const Command& command = commands[i];
        // What a group or a drawing callback covers is not known here, so no later quad may be
        // moved ahead of it.
        if (command.type == CommandType::GROUP || (command.type == CommandType::CUSTOM && !command.stateOnly)) {
            break;
        }
        if (command.type != CommandType::TRIANGLES || command.stencil || visibility[i].kind == Visibility::Kind::DROP) {
            continue;
        }
        const Box box = boundingBox(command);
        // With the stencil's box from 10 to 30, a quad from 0 to 100 keeps 9 to 31 and draws 0 to
        // 9 and 31 to 100 early. If the quad misses the box, inner is inverted: the whole quad
        // goes early and nothing is left for later.
        const Box inner {std::max(box.x0, within.x0), std::max(box.y0, within.y0), std::min(box.x1, within.x1),
                         std::min(box.y1, within.y1)};
        // Parts drawn early would land beneath an earlier command that waits for its turn, so a
        // quad meeting one is left whole.
        const bool reached = std::any_of(drawnBefore.begin(), drawnBefore.end(), [&](const Box& drawn) {
            // Only the stencil's box, which the quad keeps, may meet what came before.
            return meet(drawn, box) && !(within.x0 <= drawn.x0 && within.y0 <= drawn.y0 && drawn.x1 <= within.x1 &&
                                         drawn.y1 <= within.y1);
        });
        if (isPlainQuad(command) && !reached) {
            appendPartsOutside(command, box, inner);
            // Only the inner box is still pending for this quad; its outer parts are already in
            // the batch in the right order.
            limits[i] = inner;
            drawnBefore.push_back(inner);
        } else {
            drawnBefore.push_back(box);
        }
    }
    return limits;
}

// Appends whole minus hidden as up to four boxes. A whole from 0 to 10 both ways with 4 to 6 by 2
// to 8 hidden gives two strips of 10 by 2 and two of 4 by 6. The command must be a plain quad, as
// the new corners copy its first one.
void Renderer::appendPartsOutside(const Command& command, const Box& whole, const Box& hidden)
{
    // Where the hidden box does not meet the whole, the whole is drawn.
    const Box cut {std::max(whole.x0, hidden.x0), std::max(whole.y0, hidden.y0), std::min(whole.x1, hidden.x1),
                   std::min(whole.y1, hidden.y1)};
    std::array<Box, 4> kept;
    std::size_t keptCount = 0;
    if (!(cut.x0 < cut.x1 && cut.y0 < cut.y1)) {
        // An inverted or flat whole draws nothing, as with a limit that misses the stencil's box.
        if (whole.x0 < whole.x1 && whole.y0 < whole.y1) {
            kept[keptCount++] = whole;
        }
    } else {
        // Below and above the cut across the whole width, then beside it.
        const Box parts[4] = {{whole.x0, whole.y0, whole.x1, cut.y0},
                              {whole.x0, cut.y1, whole.x1, whole.y1},
                              {whole.x0, cut.y0, cut.x0, cut.y1},
                              {cut.x1, cut.y0, whole.x1, cut.y1}};
        for (const Box& part : parts) {
            // A cut that touches a side of the whole leaves no strip there.
            if (part.x0 < part.x1 && part.y0 < part.y1) {
                kept[keptCount++] = part;
            }
        }
    }
    if (keptCount == 0 || !prepareBatch(command, keptCount * 4)) {
        return;
    }
    const Vertex& corner = _vertices[command.first];
    for (std::size_t i = 0; i < keptCount; ++i) {
        const Box& part = kept[i];
        // Taken anew for each part, since the four vertices of the part before have been added
        // meanwhile.
        auto base = static_cast<std::uint16_t>(_batchVertices.size());
        for (const Vec2& point : {Vec2(part.x0, part.y0), Vec2(part.x1, part.y0), Vec2(part.x0, part.y1),
                                  Vec2(part.x1, part.y1)}) {
            Vertex vertex = corner;
            vertex.x = point.x;
            vertex.y = point.y;
            _batchVertices.push_back(vertex);
        }
        for (std::uint16_t index : {0, 1, 2, 3, 2, 1}) {
            _batchIndices.push_back(static_cast<std::uint16_t>(base + index));
        }
    }
}

// Called at the first flush with content, so the constructor needs no GL context.
void Renderer::ensureBuffers()
{
    if (_vertexBuffer == 0) {
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
    }
}

// Draws the pending batch with one call and empties it. With nothing pending it costs almost
// nothing, so it can be called before any change of state.
void Renderer::flush()
{
    if (_batchIndices.empty()) {
        return;
    }
    ensureBuffers();
    _batchState->apply(_projection);
    GLStateCache::bindTexture2D(0, _batchTexture);
    GLStateCache::blendFunc(_batchBlend.src, _batchBlend.dst);
    // glVertexAttribPointer records the array buffer bound at the time, so this has to come before
    // the attribute setup below.
    GLStateCache::bindArrayBuffer(_vertexBuffer);
    // Replacing the whole store lets the driver hand out fresh memory instead of waiting for draws
    // that still read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batchVertices.size() * sizeof(Vertex)),
                 _batchVertices.data(), GL_STREAM_DRAW);
    GLStateCache::bindElementBuffer(_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batchIndices.size() * sizeof(std::uint16_t)),
                 _batchIndices.data(), GL_STREAM_DRAW);
    GLStateCache::enableVertexAttributes((1u << GLProgram::VERTEX_ATTRIB_POSITION) |
                                         (1u << GLProgram::VERTEX_ATTRIB_COLOR) |
                                         (1u << GLProgram::VERTEX_ATTRIB_TEX_COORD));
    // The last argument is an offset into the bound buffer, not an address, and the stride steps
    // over the other fields of Vertex.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    // GL_TRUE scales the bytes, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Outside clippings the stencil buffer is attached only for this batch.
    const bool clipWithStencil =
        _stencilDepth == 0 && _stencilProvider.clipsPastEdgesOnlyWithStencil && batchReachesPastTarget();
    if (clipWithStencil) {
        provideStencil();
    }
    // The null pointer means the start of the bound element buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_batchIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    if (clipWithStencil) {
        releaseStencil();
    }
    _drawnBatches += 1;
    _drawnVertices += _batchVertices.size();
    _batchVertices.clear();
    _batchIndices.clear();
    // The batch held no reference of its own, and the state may be gone once clearQueues has run.
    _batchState = nullptr;
}

// True if a vertex lies outside -1 to 1 in clip space under the current projection, so that the
// triangles have to be clipped at the target's edges.
bool Renderer::batchReachesPastTarget() const
{
    return std::any_of(_batchVertices.begin(), _batchVertices.end(), [this](const Vertex& vertex) {
        const Vec2 clip = toClipSpace(_projection, vertex);
        return std::fabs(clip.x) > 1.0f || std::fabs(clip.y) > 1.0f;
    });
}

// Releases what the queued commands retained and returns to the state after construction: one
// empty root queue and no open group, stencil or override. Pushes left open in one frame thus do
// not reach the next.
void Renderer::clearQueues()
{
    for (auto& queue : _queues) {
        for (const Command& command : queue) {
            releaseIfSet(command.texture);
            releaseIfSet(command.state);
        }
    }
    _queues.resize(1);
    _queues.front().clear();
    _queueStack.assign(1, 0);
    _customs.clear();
    _vertices.clear();
    _indices.clear();
    // Overrides were not retained, so dropping the pointers is enough.
    _programOverrides.clear();
    _stencilCommandDepth = 0;
    _stencilHides.clear();
    _queueStencils.assign(1, QueueStencil());
    _stencilBoxQueue.reset();
}

} // namespace platform
