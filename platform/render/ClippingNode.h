#pragma once

#include "platform/render/ScissorClip.h"
#include "platform/scene/Node.h"

#include <optional>

namespace platform {

class GLProgramState;

// Draws its children only where its stencil node covers (or, inverted, only where it
// does not). The stencil is drawn into the stencil buffer alone, with the clipping
// node's transform; with an alpha threshold below 1 only its pixels more opaque
// than the threshold count. Clipping nodes nest up to 8 deep, one stencil bit each;
// deeper ones draw their children unclipped.
class ClippingNode : public Node {
public:
    static constexpr int MAX_STENCIL_DEPTH = 8;

    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    ClippingNode();
    ~ClippingNode() override;
    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return _stencil; }
    virtual void setStencil(Node* stencil);
    float getAlphaThreshold() const { return _alphaThreshold; }
    virtual void setAlphaThreshold(float threshold);
    bool isInverted() const { return _inverted; }
    virtual void setInverted(bool inverted);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

private:
    struct SavedStencil {
        bool enabled = false;
        int writeMask = 0xFF;
        int function = 0;
        int reference = 0;
        int valueMask = 0xFF;
        int fail = 0;
        int depthFail = 0;
        int pass = 0;
    };

    struct DrawState {
        SavedStencil saved;
        bool clipping = false;
        // In scene space; when set, clearing, the stencil and the children are
        // scissored to it.
        std::optional<Rect> stencilBox;
        ScissorClip scissor;
    };

    // Counts the clipping nodes whose visit is under way.
    struct OpenClipping {
        OpenClipping();
        ~OpenClipping();
        OpenClipping(const OpenClipping&) = delete;
        OpenClipping& operator=(const OpenClipping&) = delete;
    };
    static int openClippings();

    // The box the stencil draws in, when the clipping can be limited to it.
    std::optional<Rect> stencilSceneBox() const;
    void beginStencil(Renderer* renderer, DrawState* state);
    void endStencil(Renderer* renderer, const DrawState& state);
    void restoreStencil(Renderer* renderer, DrawState* state);

    Node* _stencil = nullptr;
    float _alphaThreshold = 1.0f;
    bool _inverted = false;
    GLProgramState* _alphaTestState = nullptr;
};

} // namespace platform
