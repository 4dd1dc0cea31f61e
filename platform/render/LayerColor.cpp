/*
 * Draws a rectangle of one colour as a single untextured quad. The create and init variants lead
 * to the three-argument initWithColor, which splits the colour into the node's colour and opacity
 * and sets the content size. draw() reads the displayed values and the size anew on each call, so
 * later changes need no rebuilding here.
 */
#include "platform/render/LayerColor.h"

#include "platform/render/GLProgram.h"
#include "platform/render/Renderer.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Director.h"

#include <array>

namespace platform {

LayerColor* LayerColor::create()
{
    return createWithInit(&LayerColor::init);
}

LayerColor* LayerColor::create(const Color4B& color)
{
    // The explicit template arguments choose which initWithColor overload the member pointer
    // means.
    return createWithInit<LayerColor, const Color4B&>(&LayerColor::initWithColor, color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return createWithInit<LayerColor, const Color4B&, float, float>(&LayerColor::initWithColor, color, width, height);
}

LayerColor::LayerColor() : GLProgramHolder(GLProgram::SHADER_POSITION_COLOR) {}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    // Named with its class on purpose: a virtual init() call would reach LayerColor::init, which
    // leads back here without end.
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    const Size& size = getContentSize();
    if (getDisplayedOpacity() == 0 || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    std::array<Vertex, 4> quad;
    // Corners run bottom left, bottom right, top left, top right in the node's own space; addQuads
    // gets the transform separately.
    const float xs[4] = {0.0f, size.width, 0.0f, size.width};
    const float ys[4] = {0.0f, 0.0f, size.height, size.height};
    for (int i = 0; i < 4; ++i) {
        quad[i].x = xs[i];
        quad[i].y = ys[i];
        quad[i].setColor(color);
    }
    renderer->addQuads(getGlobalZOrder(), nullptr, getStateForCommand(), BlendFunc::ALPHA_PREMULTIPLIED, quad.data(), 1,
                       transform);
}

} // namespace platform
