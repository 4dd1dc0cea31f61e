/*
 * Turns a visit into a group of render commands that mask the children by one stencil bit.
 * beginStencil saves the GL state and prepares the bit, the stencil node's drawing writes it,
 * endStencil makes the children test it, and restoreStencil puts the old state back. These
 * callbacks run when the renderer executes them and share one DrawState per visit. The stencil is
 * held apart from the children, so lifecycle calls and visits are passed on to it by hand. The
 * renderer's stencil depth, raised in beginStencil and lowered in restoreStencil, picks the bit of
 * a nested clipping.
 */
#include "platform/render/ClippingNode.h"

#include "platform/render/GL.h"
#include "platform/render/GLProgram.h"
#include "platform/render/GLProgramCache.h"
#include "platform/render/GLProgramState.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <array>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

// Clipping nodes being visited, this one included.
int& openClippingCount()
{
    static int count = 0;
    return count;
}

} // namespace

// Gives the nesting depth while commands are still being queued; the renderer's stencil depth
// changes only when they run.
ClippingNode::OpenClipping::OpenClipping()
{
    ++openClippingCount();
}

ClippingNode::OpenClipping::~OpenClipping()
{
    --openClippingCount();
}

int ClippingNode::openClippings()
{
    return openClippingCount();
}

ClippingNode* ClippingNode::create()
{
    return createWithInit<ClippingNode>(&ClippingNode::init);
}

ClippingNode* ClippingNode::create(Node* stencil)
{
    return createWithInit<ClippingNode, Node*>(&ClippingNode::init, stencil);
}

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode()
{
    // Another owner may keep the stencil alive after the release, so it is cleaned up first.
    if (_stencil != nullptr) {
        _stencil->cleanup();
    }
    safeRelease(_stencil);
    safeRelease(_alphaTestState);
}

bool ClippingNode::init()
{
    return init(nullptr);
}

bool ClippingNode::init(Node* stencil)
{
    if (!Node::init()) {
        return false;
    }
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil)
{
    // Without this, setting the same stencil again on a running node would send it through exit
    // and enter.
    if (stencil == _stencil) {
        return;
    }
    // The old stencil leaves the scene while its reference is still held; the release in
    // assignRetained may destroy it.
    if (_stencil != nullptr && isRunning()) {
        _stencil->onExitTransitionDidStart();
        _stencil->onExit();
    }
    assignRetained(_stencil, stencil);
    if (_stencil != nullptr && isRunning()) {
        _stencil->onEnter();
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold)
{
    _alphaThreshold = threshold;
    // The program state is made at the first threshold below 1 and then kept. Going back to 1 only
    // updates its uniform, and visit decides whether the state is used.
    if (threshold < 1.0f && _alphaTestState == nullptr) {
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_ALPHA_TEST);
        if (program != nullptr) {
            assignRetained(_alphaTestState, GLProgramState::create(program));
        }
    }
    if (_alphaTestState != nullptr) {
        _alphaTestState->setUniformFloat(GLProgram::UNIFORM_NAME_ALPHA_THRESHOLD, threshold);
    }
}

void ClippingNode::setInverted(bool inverted)
{
    _inverted = inverted;
}

void ClippingNode::onEnter()
{
    // On the way in this node goes before its stencil; on the way out the stencil goes first.
    Node::onEnter();
    if (_stencil != nullptr) {
        _stencil->onEnter();
    }
}

void ClippingNode::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    if (_stencil != nullptr) {
        _stencil->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onExitTransitionDidStart()
{
    if (_stencil != nullptr) {
        _stencil->onExitTransitionDidStart();
    }
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit()
{
    if (_stencil != nullptr) {
        _stencil->onExit();
    }
    Node::onExit();
}

void ClippingNode::cleanup()
{
    if (_stencil != nullptr) {
        _stencil->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    // Without a stencil the children are drawn unclipped. Without a renderer the stencil is still
    // visited, after Node::visit, because it takes this node's model-view transform as its
    // parent's.
    if (renderer == nullptr || _stencil == nullptr) {
        Node::visit(renderer, parentTransform, parentFlags);
        if (_stencil != nullptr) {
            _stencil->visit(nullptr, getModelViewTransform(), FLAGS_TRANSFORM_DIRTY);
        }
        return;
    }
    // Node::visit below gets these flags instead of `parentFlags`, so what is found dirty here is
    // still passed on to the children.
    std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    float z = getGlobalZOrder();
    const OpenClipping open;
    // Shared by the three commands of this visit.
    auto state = std::make_shared<DrawState>();
    // The queued commands may outlive the scene's reference to this node. The shared pointer's
    // deleter gives this retain back once the last callback holding it is gone.
    retain();
    auto self = std::shared_ptr<ClippingNode>(this, [](ClippingNode* node) { node->release(); });

    renderer->pushGroup(z);
    renderer->addStateCustom(
        z, [self, state](Renderer* r, const AffineTransform&, std::uint32_t) { self->beginStencil(r, state.get()); },
        getModelViewTransform());
    // Below a threshold of 0 (or NaN) every fragment is kept, as without the test; the
    // renderer leaves out stencil cells over clear texels, which the test drops.
    bool alphaTest = _alphaThreshold >= 0.0f && _alphaThreshold < 1.0f && _alphaTestState != nullptr;
    if (alphaTest) {
        renderer->pushProgramOverride(_alphaTestState);
    }
    // Clippings nested deeper than the stencil bits go unclipped.
    renderer->pushStencilCommands(_inverted && openClippings() <= MAX_STENCIL_DEPTH);
    _stencil->visit(renderer, getModelViewTransform(), flags | FLAGS_TRANSFORM_DIRTY);
    renderer->popStencilCommands();
    if (alphaTest) {
        renderer->popProgramOverride();
    }
    // The box needs the transform the stencil got in its visit just above. beginStencil is queued
    // earlier but reads the box through the shared state when it runs.
    state->stencilBox = stencilSceneBox();
    renderer->addStateCustom(
        z, [self, state](Renderer* r, const AffineTransform&, std::uint32_t) { self->endStencil(r, *state); },
        getModelViewTransform());
    Node::visit(renderer, parentTransform, flags);
    renderer->addStateCustom(
        z, [self, state](Renderer* r, const AffineTransform&, std::uint32_t) { self->restoreStencil(r, state.get()); },
        getModelViewTransform());
    renderer->popGroup();
}

std::optional<Rect> ClippingNode::stencilSceneBox() const
{
    // Children of a clipping that is not inverted show only inside its stencil, so
    // with a lone sprite as the stencil all the work can stay within the sprite's box.
    const auto* sprite = dynamic_cast<const Sprite*>(_stencil);
    // An inverted clipping shows its children outside the sprite, and a sprite's own children
    // could reach beyond its quad, so neither gives a box.
    if (_inverted || sprite == nullptr || !sprite->isVisible() || !sprite->getChildren().empty() ||
        sprite->getTexture() == nullptr) {
        return std::nullopt;
    }
    const std::array<Vertex, 4> quad = sprite->makeQuad();
    // Corners 0 and 3 lie opposite each other: (10, 20) and (50, 80) give a box 40 wide and 60
    // high.
    Rect local(quad[0].x, quad[0].y, quad[3].x - quad[0].x, quad[3].y - quad[0].y);
    return sprite->getModelViewTransform().applyToRect(local);
}

void ClippingNode::beginStencil(Renderer* renderer, DrawState* state)
{
    int layer = renderer->getStencilDepth();
    if (layer >= MAX_STENCIL_DEPTH) {
        std::fprintf(stderr, "clipping nested deeper than %d levels is not clipped\n", MAX_STENCIL_DEPTH);
        // With this false, endStencil and restoreStencil do nothing, so a depth that was not
        // raised is not lowered either.
        state->clipping = false;
        return;
    }
    state->clipping = true;
    renderer->provideStencil();
    // Everything is read before the first change below, so that an enclosing clipping gets its own
    // test back.
    SavedStencil* saved = &state->saved;
    saved->enabled = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    glGetIntegerv(GL_STENCIL_WRITEMASK, &saved->writeMask);
    glGetIntegerv(GL_STENCIL_FUNC, &saved->function);
    glGetIntegerv(GL_STENCIL_REF, &saved->reference);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &saved->valueMask);
    glGetIntegerv(GL_STENCIL_FAIL, &saved->fail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &saved->depthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &saved->pass);

    // Layer 0 uses the value 1, layer 2 the value 4.
    auto bit = static_cast<GLuint>(1u << layer);
    glEnable(GL_STENCIL_TEST);
    // The scissor begins before the clear because glClear obeys it.
    if (state->stencilBox) {
        // One pixel more on each side keeps the pixels the box's edges pass through.
        state->scissor.begin(renderer, *state->stencilBox, 1);
    }
    // Start this layer's bit as "outside" (set for inverted clipping). The outermost layer
    // clears every bit: no other is in use, and a clear of all of them is the fast one.
    glStencilMask(layer == 0 ? 0xFFu : bit);
    // The write mask limits the clear too: in a nested layer 0xFF sets only that layer's bit and
    // leaves the enclosing ones alone.
    glClearStencil(_inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilMask(bit);
    // The stencil's fragments only flip the bit; no colour is written.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    // GL_NEVER fails every fragment, so only the first operation applies: GL_REPLACE writes the
    // reference and sets the bit, GL_ZERO clears it for inverted clipping.
    glStencilOp(_inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Clippings drawn from here until restoreStencil, in the stencil or among the children, take
    // the next bit.
    renderer->setStencilDepth(layer + 1);
}

void ClippingNode::endStencil(Renderer* renderer, const DrawState& state)
{
    if (!state.clipping) {
        return;
    }
    int layer = renderer->getStencilDepth() - 1;
    // At depth 3 the layer is 2 and the bits are (1 << 3) - 1 = 7, this layer's and the two around
    // it.
    auto bits = static_cast<GLuint>((1u << (layer + 1)) - 1u);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Children draw where this bit and every enclosing clipping's bit are set.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void ClippingNode::restoreStencil(Renderer* renderer, DrawState* state)
{
    if (!state->clipping) {
        return;
    }
    if (state->stencilBox) {
        state->scissor.end();
    }
    const SavedStencil& saved = state->saved;
    // Lowered before the check at the end, which releases the stencil only when the outermost
    // clipping is done.
    renderer->setStencilDepth(renderer->getStencilDepth() - 1);
    glStencilFunc(static_cast<GLenum>(saved.function), saved.reference, static_cast<GLuint>(saved.valueMask));
    glStencilOp(static_cast<GLenum>(saved.fail), static_cast<GLenum>(saved.depthFail), static_cast<GLenum>(saved.pass));
    glStencilMask(static_cast<GLuint>(saved.writeMask));
    if (!saved.enabled) {
        glDisable(GL_STENCIL_TEST);
    }
    if (renderer->getStencilDepth() == 0) {
        renderer->releaseStencil();
    }
}

} // namespace platform
