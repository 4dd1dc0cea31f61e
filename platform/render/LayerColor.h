#pragma once

#include "platform/base/Color.h"
#include "platform/render/GLProgramHolder.h"
#include "platform/scene/Layer.h"

namespace platform {

// A solid rectangle of the content size in the displayed colour and opacity. Like
// every layer it ignores its anchor for positioning until that is switched off.
class LayerColor : public Layer, public GLProgramHolder {
public:
    // Transparent black over the window.
    static LayerColor* create();
    // The colour over the window size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    LayerColor();
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidthAndHeight(float width, float height);

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;
};

} // namespace platform
