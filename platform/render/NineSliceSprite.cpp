/*
 * Draws a sprite frame stretched to the content size while its corners keep their size, by cutting
 * it into a 3 by 3 grid. The init methods set the frame first, then the cap insets and content
 * size that depend on it. draw() works out the grid lines twice, on screen and in the frame, and
 * sends the cells that have an area to the renderer as one batch of quads.
 */
#include "platform/render/NineSliceSprite.h"

#include "platform/render/GLProgram.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Vertex.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Frame pixel (x, y), top-left origin, to the texture coordinate; rotated frames are
// stored turned 90° clockwise.
Vec2 textureCoordinate(const SpriteFrame* frame, float x, float y)
{
    const Rect& rect = frame->getRect();
    const Texture2D* texture = frame->getTexture();
    float width = static_cast<float>(texture->getPixelsWide());
    float height = static_cast<float>(texture->getPixelsHigh());
    // The rect keeps the upright size, so a rotated frame covers height by width texels. A 30x20
    // frame at (100, 50) has its top left pixel corner at texel (120, 50) and its bottom right one
    // at (100, 80).
    if (frame->isRotated()) {
        return {(rect.origin.x + rect.size.height - y) / width, (rect.origin.y + x) / height};
    }
    return {(rect.origin.x + x) / width, (rect.origin.y + y) / height};
}

} // namespace

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName)
{
    return createWithSpriteFrameName(frameName, Rect::ZERO);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    return createWithInit<NineSliceSprite, const std::string&, const Rect&>(&NineSliceSprite::initWithSpriteFrameName,
                                                                            frameName, capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return createWithInit<NineSliceSprite, SpriteFrame*, const Rect&>(&NineSliceSprite::initWithSpriteFrame, frame,
                                                                      capInsets);
}

NineSliceSprite::NineSliceSprite() : GLProgramHolder(GLProgram::SHADER_SPRITE_NO_MVP) {}

// Gives up the reference that setSpriteFrame took through assignRetained.
NineSliceSprite::~NineSliceSprite()
{
    safeRelease(_frame);
}

bool NineSliceSprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    // A null frame ends here, before the setters below, which need its size and texture.
    if (frame == nullptr || !Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    // Must come before setCapInsets and setContentSize, which both take their values from the size
    // of _frame.
    setSpriteFrame(frame);
    setCapInsets(capInsets);
    setContentSize(getOriginalSize());
    return true;
}

// Null leaves the current frame in place. A new frame changes the texture and blending only: cap
// insets and content size stay as they were set, even when the new frame has another size.
void NineSliceSprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        return;
    }
    assignRetained(_frame, frame);
    _blend = frame->getTexture()->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                          : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

Size NineSliceSprite::getOriginalSize() const
{
    return _frame != nullptr ? _frame->getRect().size : Size::ZERO;
}

// The rect is the stretchable middle in frame pixels, not a set of border widths. An empty rect at
// the origin stands for equal thirds: a 90x60 frame gets (30, 20, 30, 20).
void NineSliceSprite::setCapInsets(const Rect& capInsets)
{
    Size size = getOriginalSize();
    if (capInsets.size.width <= 0.0f && capInsets.size.height <= 0.0f && capInsets.origin == Vec2::ZERO) {
        _capInsets = Rect(size.width / 3.0f, size.height / 3.0f, size.width / 3.0f, size.height / 3.0f);
    } else {
        _capInsets = capInsets;
    }
}

void NineSliceSprite::setPreferredSize(const Size& size)
{
    setContentSize(size);
}

void NineSliceSprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    const Size& size = getContentSize();
    if (_frame == nullptr || getDisplayedOpacity() == 0 || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    Size original = getOriginalSize();
    // Caps in frame pixels: left, right, top, bottom.
    float left = std::clamp(_capInsets.origin.x, 0.0f, original.width);
    float top = std::clamp(_capInsets.origin.y, 0.0f, original.height);
    // The upper limit is what the left cap leaves over, so the two caps cannot overlap in the
    // frame. In a 30 pixel wide frame, a middle from 10 to 20 gives left 10 and right 10.
    float right = std::clamp(original.width - _capInsets.getMaxX(), 0.0f, original.width - left);
    float bottom = std::clamp(original.height - _capInsets.getMaxY(), 0.0f, original.height - top);
    // Caps shrink only when they don't fit side by side. Caps of 10 and 10 in a width of 10 give a
    // scale of 0.5, so the columns fall at 0, 5, 5 and 10 and the middle one vanishes.
    float scaleX = left + right > size.width ? size.width / (left + right) : 1.0f;
    float scaleY = top + bottom > size.height ? size.height / (top + bottom) : 1.0f;

    // Columns and rows on screen (bottom-up) and in the frame (rows top-down).
    const float xs[4] = {0.0f, left * scaleX, size.width - right * scaleX, size.width};
    const float ys[4] = {0.0f, bottom * scaleY, size.height - top * scaleY, size.height};
    const float frameXs[4] = {0.0f, left, original.width - right, original.width};
    // Runs downwards to match ys, which starts at the bottom edge: a 60 pixel high frame with caps
    // of 20 gives 60, 40, 20, 0.
    const float frameYs[4] = {original.height, original.height - bottom, top, 0.0f};

    // The colour follows the same texture flag that set _blend, so the two agree on whether alpha
    // is already multiplied in.
    Color4B color =
        vertexColor(getDisplayedColor(), getDisplayedOpacity(), _frame->getTexture()->hasPremultipliedAlpha());
    // Room for all nine cells with four corners each.
    std::array<Vertex, 36> quads;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells without area are left out, such as the outer ones when a cap is zero.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) {
                continue;
            }
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of corner picks the right edge and bit 1 the upper one, giving bottom
                // left, bottom right, top left, top right.
                int cx = column + (corner & 1);
                int cy = row + (corner >> 1);
                // Indexed by the cells kept so far, not by row and column, so skipped cells leave
                // no gaps in what addQuads reads.
                Vertex& vertex = quads[count * 4 + static_cast<std::size_t>(corner)];
                vertex.x = xs[cx];
                vertex.y = ys[cy];
                Vec2 uv = textureCoordinate(_frame, frameXs[cx], frameYs[cy]);
                vertex.u = uv.x;
                vertex.v = uv.y;
                vertex.setColor(color);
            }
            ++count;
        }
    }
    renderer->addQuads(getGlobalZOrder(), _frame->getTexture(), getStateForCommand(), _blend, quads.data(), count,
                       transform);
}

} // namespace platform
