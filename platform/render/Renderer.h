#pragma once

#include "platform/base/AffineTransform.h"
#include "platform/base/Color.h"
#include "platform/render/BackdropCache.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/GL.h"
#include "platform/render/Mat4.h"
#include "platform/render/TexelBlockMap.h"
#include "platform/render/Vertex.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

class GLProgramState;
class Texture2D;

// Collects the frame's render commands during the visit and executes them in
// render(): within every queue, commands with global z < 0 first, then z 0 in
// the order they came, then z > 0. Groups (render textures, clipping) open a queue
// of their own that is ordered on its own and runs where the group was added.
// Consecutive triangle commands with the same texture, program state and blend
// are drawn in one call. A command that is opaque (opaque texture, opaque vertex
// colours, the default program, an "over" blend) draws the same pixels with or without
// blending: it joins a blended batch, and a batch of opaque commands alone draws
// unblended. Triangle commands at the start of the frame that a later opaque quad
// covers whole are not drawn, nor are fully transparent ones, nor quads that show only
// clear texels under an over blend (outside clipping stencils, whose every fragment counts).
// Within a stretch of triangle commands, one wholly under an opaque upright quad drawn
// later in the stretch is left out, and an upright quad of one plain colour partly under
// one is drawn as the parts it leaves. A textured quad that
// begins the frame over the whole of it is copied from a kept picture of it while it
// stays the same (BackdropCache).
class Renderer {
public:
    using CustomCallback =
        std::function<void(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)>;

    // Most vertices of one command (16-bit indices).
    static constexpr std::size_t MAX_COMMAND_VERTICES = 65536;

    static Renderer* getInstance();
    // Frees the GL objects and the queue; for a new GL context.
    static void destroyInstance();

    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Triangles in the node's space; the transform takes them to scene space now.
    // A null texture draws with the blank white one; a null state with the sprite
    // program. Commands over MAX_COMMAND_VERTICES vertices are refused.
    bool addTriangles(float globalZ, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                      const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                      std::size_t indexCount, const AffineTransform& transform);
    // Quads of four vertices each: bottom-left, bottom-right, top-left, top-right.
    bool addQuads(float globalZ, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                  const Vertex* vertices, std::size_t quadCount, const AffineTransform& transform);
    // A callback run at draw time with the node's transform and flags. Afterwards no
    // cached GL state is trusted.
    void addCustom(float globalZ, CustomCallback callback, const AffineTransform& transform, std::uint32_t flags = 0);
    // A callback that only changes the state the group it is in draws with (stencil,
    // scissor, colour mask), put back by the group's end: it neither reads nor switches the
    // target, so a group of such callbacks and triangles under an opaque quad drawn later
    // is left out whole.
    void addStateCustom(float globalZ, CustomCallback callback, const AffineTransform& transform);
    // Opens a group at the global z in the current queue; commands go into the group's
    // queue until the matching popGroup.
    void pushGroup(float globalZ);
    void popGroup();
    // While set, triangle commands queued draw with this state (the clipping stencil).
    void pushProgramOverride(GLProgramState* state);
    void popProgramOverride();
    // Around the commands of a clipping stencil: they are queued even when they would
    // leave the colour unchanged. `hidesChildren`: where the stencil draws, the clipping's
    // children are not drawn (an inverted clipping that clips), so the opaque upright cells
    // of an alpha-tested stencil hide what comes after them in the group; and, of a clipping
    // in no other, the children show as unclipped wherever the stencil does not draw.
    void pushStencilCommands(bool hidesChildren = false);
    void popStencilCommands();
    // Runs once the next render() has executed every command.
    void addPostRenderTask(std::function<void()> task);

    // The next render() first clears the colour of that framebuffer, unless its first
    // command covers the frame opaquely where it is bound.
    void clearFrameBeforeDrawing(GLuint framebuffer, const Color4F& colour);

    // Executes and empties the queue, then runs the post-render tasks.
    void render();
    // As render(), unless the queue draws what the last frame drawn this way drew, into the
    // same framebuffer and viewport with nothing rendered since: then it is emptied undrawn,
    // the post-render tasks still run, and false is returned. A frame with groups, custom
    // commands or a program with values of its own is always drawn.
    bool renderUnlessUnchanged();
    bool hasQueuedCommands() const;

    // Projection of the frame: scene units to clip space.
    void setDefaultProjection(const Mat4& projection) { _defaultProjection = projection; }
    const Mat4& getDefaultProjection() const { return _defaultProjection; }
    // The projection batches are drawn with from now on; custom commands (render
    // textures) change and restore it.
    void setProjection(const Mat4& projection);
    const Mat4& getProjection() const { return _projection; }

    // Nesting depth of clipping stencils in the framebuffer being drawn.
    int getStencilDepth() const { return _stencilDepth; }
    void setStencilDepth(int depth) { _stencilDepth = depth; }
    // Gives the framebuffer being drawn its stencil buffer when it has none yet, and may
    // take it off again once the last clipping in it has ended (`release` may be empty).
    // The frame's host sets one; render textures set theirs while they are drawn into and
    // make their buffer on first use.
    // `clipsPastEdgesOnlyWithStencil`: batches reaching past the framebuffer's edges are
    // drawn with the stencil buffer provided, so that they are clipped as under a clipping.
    struct StencilProvider {
        std::function<void()> provide;
        std::function<void()> release;
        bool clipsPastEdgesOnlyWithStencil = false;
    };
    void setStencilProvider(StencilProvider provider) { _stencilProvider = std::move(provider); }
    const StencilProvider& getStencilProvider() const { return _stencilProvider; }
    void provideStencil() const
    {
        if (_stencilProvider.provide) {
            _stencilProvider.provide();
        }
    }
    void releaseStencil() const
    {
        if (_stencilProvider.release) {
            _stencilProvider.release();
        }
    }

    // Counters of the last render() (of the current one while it runs).
    std::size_t getDrawnBatches() const { return _drawnBatches; }
    std::size_t getDrawnVertices() const { return _drawnVertices; }
    void addDrawnBatches(std::size_t batches) { _drawnBatches += batches; }
    void addDrawnVertices(std::size_t vertices) { _drawnVertices += vertices; }

private:
    enum class CommandType { TRIANGLES, CUSTOM, GROUP };
    struct Command {
        CommandType type;
        float globalZ;
        Texture2D* texture;
        GLProgramState* state;
        BlendFunc blend;
        std::size_t first; // vertex start, custom index or group queue
        std::size_t vertexCount;
        std::size_t indexStart;
        std::size_t indexCount;
        bool opaque;
        // Drawn into a clipping's stencil.
        bool stencil;
        // A custom command of addStateCustom.
        bool stateOnly;
        // Stencil quads whose pixels the commands after them in the group are not drawn on.
        bool hidesFollowing;
    };
    struct CustomEntry {
        CustomCallback callback;
        AffineTransform transform;
        std::uint32_t flags;
    };

    // Alpha-tested stencil quads are cut into a grid of 2^depth cells a side; on a quad
    // upright in the scene, cells over texels of mixed opacity are cut further, down to a
    // few texel blocks, and cells that line up are joined.
    static constexpr int STENCIL_GRID_DEPTH = 3;
    static constexpr int STENCIL_MAX_DEPTH = 7;
    static constexpr int STENCIL_CELL_TEXELS = 2 * TexelBlockMap::BLOCK;
    // A cell by the parameters of its corners along the quad's two sides.
    struct CellSpan {
        float s0, t0, s1, t1;
    };
    struct StencilCells {
        std::vector<CellSpan> opaque;
        std::vector<CellSpan> tested;
    };
    // The cells of a quad depend on its texture's map and its corners' texture coordinates
    // alone; those of the stencils of the last frames are kept.
    struct StencilSplit {
        std::uint64_t texelMap;
        std::array<float, 8> texCoords;
        bool upright;
        StencilCells cells;
    };
    static constexpr std::size_t KEPT_STENCIL_SPLITS = 32;
    const StencilCells& stencilCellsOf(const Texture2D& texture, const Vertex* quad, bool upright);

    Renderer();

    std::vector<Command>& currentQueue() { return _queues[_queueStack.back()]; }
    // Scene coordinates of a box: [x0, x1] x [y0, y1].
    struct Box {
        float x0, y0, x1, y1;
    };
    // `coveredBy`: opaque boxes drawn after the group the queue belongs to, in the stretch
    // it is part of.
    void executeQueue(std::size_t queueIndex, const std::vector<Box>& coveredBy);
    bool isOpaque(Texture2D* texture, GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
                  std::size_t vertexCount) const;
    // Triangles that draw nothing visible: fully transparent under an over blend.
    static bool leavesTargetUnchanged(GLProgramState* state, const BlendFunc& blend, const Vertex* vertices,
                                      std::size_t vertexCount);
    // Queues triangles with the state as given.
    bool queueTriangles(float globalZ, Texture2D* texture, GLProgramState* state, const BlendFunc& blend,
                        const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                        std::size_t indexCount, const AffineTransform& transform);
    // Indices of that many quads of addQuads' corner order.
    static const std::uint16_t* quadIndices(std::size_t quadCount);
    // Whether the quads are an alpha-tested clipping stencil whose opaque texels can be
    // drawn untested.
    bool splitsStencilQuads(Texture2D* texture, const Vertex* vertices, std::size_t quadCount) const;
    bool addStencilQuadsByTexels(float globalZ, Texture2D* texture, const BlendFunc& blend, const Vertex* vertices,
                                 std::size_t quadCount, const AffineTransform& transform);
    // Adds the cell's part of the quad to the opaque or the tested cells (none over clear
    // texels), cut into smaller cells where that leaves fewer fragments to test.
    static void splitStencilCell(const Texture2D& texture, const Vertex* quad, bool upright, const CellSpan& span,
                                 int depth, StencilCells* cells);
    // Joins cells that line up into one.
    static void mergeStencilCells(std::vector<CellSpan>* cells);
    static void appendCellQuads(const Vertex* quad, const std::vector<CellSpan>& cells, std::vector<Vertex>* vertices);
    // Of quads drawn with the default program, leaves out those whose texels, with every
    // neighbour filtering reaches, are all clear, and cuts the others down to the part that
    // reaches texels that are not; returns the quads to draw (in _visibleQuads when any
    // changed).
    const Vertex* trimClearQuads(Texture2D* texture, const BlendFunc& blend, const Vertex* vertices,
                                 std::size_t* quadCount);
    enum class QuadTrim { KEEP, CUT, DROP };
    static QuadTrim trimToUnclearTexels(const Texture2D& texture, const Vertex* corners, std::array<Vertex, 4>* cut);
    // An opaque quad over the whole of clip space under the current projection.
    bool coversTarget(const Command& command) const;
    // What is drawn of a command: all of it, none (under an opaque quad drawn later), or the
    // part of its quad outside `hidden`.
    struct Visibility {
        enum class Kind { DRAW, DROP, CUT };
        Kind kind = Kind::DRAW;
        Box hidden {};
        // Of a group drawn: the opaque boxes drawn after it that hide parts of it.
        std::vector<Box> coveredBy;
    };
    // Opaque quads drawn later that a command is tested against.
    static constexpr std::size_t MAX_OCCLUDERS = 8;
    // The box of an opaque quad upright in the scene that hides what is under it.
    std::optional<Box> occludingBox(const Command& command) const;
    // An upright quad of one colour whose texture shows no detail, so parts of it draw the
    // pixels the whole would.
    bool isPlainQuad(const Command& command) const;
    std::optional<Box> uprightQuadBox(const Command& command) const;
    Box boundingBox(const Command& command) const;
    // The box of all a group draws (empty, x0 > x1, when it draws nothing), when it holds
    // only triangles, state callbacks and such groups.
    std::optional<Box> groupBox(std::size_t queueIndex) const;
    // Of the commands of a queue from `first` on: those under an opaque quad that a later
    // command of the same stretch draws, a stretch being ended by custom commands and by
    // groups other than those of groupBox, or under one of `coveredBy`. Stencil commands
    // are drawn as they come.
    std::vector<Visibility> findHiddenCommands(const std::vector<Command>& commands, std::size_t first,
                                               const std::vector<Box>& coveredBy) const;
    // The first command of a queue that is drawn: after the triangle commands that a later
    // one covers, while nothing but triangle commands precedes it.
    std::size_t firstVisibleCommand(const std::vector<Command>& commands) const;
    // Of the group of a clipping that shows its children outside its stencil's box: draws
    // the parts outside that box of its plain quads now, ahead of the stencil, each where
    // nothing drawn before it in the group reaches; gives, by the command, the box such a
    // quad is left to draw within the group.
    std::vector<std::optional<Box>> drawPartsOutsideStencil(std::size_t queueIndex,
                                                            const std::vector<Command>& commands,
                                                            std::size_t first,
                                                            const std::vector<Visibility>& visibility);
    // Puts a covering textured quad from the backdrop cache; false when it is to be drawn.
    bool copyBackdrop(const Command& command);
    // Clears the frame's framebuffer unless `cover` covers it; a plain quad as `cover` is
    // drawn by the clear itself, in its colour, and true returned.
    bool clearFrameColour(const Command* cover);
    // Draws and empties the batch being collected.
    void flush();
    // Whether a vertex of the batch lies past the edges of clip space.
    bool batchReachesPastTarget() const;
    void appendToBatch(const Command& command);
    // The parts of a plain quad's `whole` (a box within it) outside the hidden box, or all
    // of it where they do not meet.
    void appendPartsOutside(const Command& command, const Box& whole, const Box& hidden);
    // Starts a batch for the command's texture, state and blend unless it joins the one
    // being collected with that many more vertices; false when it cannot be drawn.
    bool prepareBatch(const Command& command, std::size_t vertexCount);
    void ensureBuffers();
    void clearQueues();

    std::vector<std::vector<Command>> _queues;
    std::vector<std::size_t> _queueStack;
    std::vector<CustomEntry> _customs;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<GLProgramState*> _programOverrides;
    int _stencilCommandDepth = 0;
    // Of each stencil bracket open, whether its stencil hides the children.
    std::vector<bool> _stencilHides;
    // Of each queue: whether it holds a clipping's stencil commands, and of a clipping in no
    // other whose children show where its stencil does not draw, the box of those commands
    // (empty, x0 > x1, while none drew) unless something queued there draws unknown pixels.
    struct QueueStencil {
        bool clips = false;
        std::optional<Box> childrenShownOutside;
    };
    std::vector<QueueStencil> _queueStencils;
    // The queue whose stencil box is being gathered.
    std::optional<std::size_t> _stencilBoxQueue;
    void forgetStencilBox();
    // The quads of the command being added that show more than clear texels.
    std::vector<Vertex> _visibleQuads;
    // Most recently used last.
    std::vector<StencilSplit> _stencilSplits;
    std::vector<std::function<void()>> _postRenderTasks;

    // The batch being collected.
    std::vector<Vertex> _batchVertices;
    std::vector<std::uint16_t> _batchIndices;
    GLuint _batchTexture = 0;
    GLProgramState* _batchState = nullptr;
    BlendFunc _batchBlend;
    bool _batchOpaque = false;
    GLProgramState* _defaultState = nullptr;
    BackdropCache _backdrop;
    struct FrameClear {
        GLuint framebuffer;
        Color4F colour;
    };
    std::optional<FrameClear> _frameClear;
    // What a frame drew, for telling whether the next one draws the same. Its commands hold
    // their textures and states as the queue does, so no other object takes their addresses.
    struct DrawnFrame {
        std::vector<Command> commands;
        std::vector<unsigned int> textureVersions;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        std::optional<FrameClear> clear;
        Mat4 projection;
        std::array<GLint, 4> viewport {};
        GLint framebuffer = 0;
        // _renderCount once the frame was drawn.
        std::uint64_t drawnAt = 0;
    };
    // The queue as a drawn frame, or nothing when it holds what a record cannot tell apart.
    std::optional<DrawnFrame> recordQueue() const;
    static bool drawSame(const DrawnFrame& a, const DrawnFrame& b);
    void keepDrawnFrame(std::optional<DrawnFrame> frame);
    std::optional<DrawnFrame> _lastDrawnFrame;
    std::uint64_t _renderCount = 0;

    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    Mat4 _defaultProjection;
    Mat4 _projection;
    int _stencilDepth = 0;
    StencilProvider _stencilProvider;
    bool _rendering = false;
    std::size_t _drawnBatches = 0;
    std::size_t _drawnVertices = 0;
};

} // namespace platform
