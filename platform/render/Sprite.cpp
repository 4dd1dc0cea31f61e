/*
 * Keeps a texture, a rectangle in it and a trim offset, and turns them into one quad for the
 * renderer. Creation that succeeds passes through the three-argument initWithTexture(), which sets
 * up the node, anchor, texture and rect; a sprite frame then adds its offset and original size.
 * Setters need not refresh any vertices, because draw() builds the quad afresh whenever there is
 * something to show.
 */
#include "platform/render/Sprite.h"

#include "platform/render/GLProgram.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"

#include <utility>

namespace platform {

Sprite* Sprite::create()
{
    return createWithInit(&Sprite::init);
}

Sprite* Sprite::create(const std::string& filename)
{
    return createWithInit<Sprite, const std::string&>(&Sprite::initWithFile, filename);
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return createWithInit<Sprite, Texture2D*>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    // The explicit template arguments select this overload of initWithTexture(), so they must
    // match its parameter types exactly.
    return createWithInit<Sprite, Texture2D*, const Rect&, bool>(&Sprite::initWithTexture, texture, rect, rotated);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createWithInit<Sprite, SpriteFrame*>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName)
{
    return createWithInit<Sprite, const std::string&>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite::Sprite() : GLProgramHolder(GLProgram::SHADER_SPRITE_NO_MVP) {}

Sprite::~Sprite()
{
    safeRelease(_texture);
}

bool Sprite::init()
{
    // The empty rect makes draw() return early until setTextureRect() gives it a size.
    return initWithTexture(TextureCache::getInstance()->getWhiteTexture(), Rect::ZERO, false);
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture != nullptr && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    // Tested here as well as in the overload called below, because getContentSize() is called on
    // the texture first.
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated)
{
    if (texture == nullptr || !Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) {
        return false;
    }
    // The init above set the content size to the trimmed rect and cleared the offset; this puts in
    // the frame's original size and offset.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName)
{
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setTexture(Texture2D* texture)
{
    // Null falls back to the white texture, and the rect is left as it was.
    if (texture == nullptr) {
        texture = TextureCache::getInstance()->getWhiteTexture();
    }
    assignRetained(_texture, texture);
    updateBlendFromTexture();
}

void Sprite::updateBlendFromTexture()
{
    if (!_blendSet && _texture != nullptr) {
        _blend =
            _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
    }
}

void Sprite::setBlendFunc(const BlendFunc& blend)
{
    _blend = blend;
    _blendSet = true;
}

void Sprite::setTextureRect(const Rect& rect)
{
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize)
{
    _rect = rect;
    _rectRotated = rotated;
    // Cleared for a plain rect, so setSpriteFrame() must store the frame's offset after this call,
    // not before.
    _unflippedOffset = Vec2::ZERO;
    setContentSize(untrimmedSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        return;
    }
    if (frame->getTexture() != _texture) {
        setTexture(frame->getTexture());
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    _unflippedOffset = frame->getOffset();
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setFlippedX(bool flipped)
{
    _flippedX = flipped;
}

void Sprite::setFlippedY(bool flipped)
{
    _flippedY = flipped;
}

std::array<Vertex, 4> Sprite::makeQuad() const
{
    std::array<Vertex, 4> quad;
    const Size& size = getContentSize();
    // Flipping mirrors the whole untrimmed picture, so the trimmed part moves to the other side of
    // the centre.
    Vec2 offset(_flippedX ? -_unflippedOffset.x : _unflippedOffset.x,
                _flippedY ? -_unflippedOffset.y : _unflippedOffset.y);
    // Centres the trimmed rect in the content size, then shifts it. Width 100, rect width 60 and
    // offset 5 give x from 25 to 85; flipped, from 15 to 75, its mirror image.
    float x0 = offset.x + (size.width - _rect.size.width) * 0.5f;
    float y0 = offset.y + (size.height - _rect.size.height) * 0.5f;
    float x1 = x0 + _rect.size.width;
    float y1 = y0 + _rect.size.height;
    const float xs[4] = {x0, x1, x0, x1};
    const float ys[4] = {y0, y0, y1, y1};

    float width = static_cast<float>(_texture->getPixelsWide());
    float height = static_cast<float>(_texture->getPixelsHigh());
    float left = _rect.origin.x / width;
    float top = _rect.origin.y / height;
    if (_rectRotated) {
        // The rect keeps its unrotated size, so width and height trade places in the texture: a 30
        // by 50 rect at (10, 20) covers pixels 10 to 60 along u and 20 to 50 along v.
        float right = (_rect.origin.x + _rect.size.height) / width;
        float bottom = (_rect.origin.y + _rect.size.width) / height;
        // On a rotated frame the sprite's x axis runs along v and its y axis along u, so a
        // horizontal flip swaps top and bottom.
        if (_flippedX) {
            std::swap(top, bottom);
        }
        if (_flippedY) {
            std::swap(left, right);
        }
        const float us[4] = {left, left, right, right};
        const float vs[4] = {top, bottom, top, bottom};
        for (int i = 0; i < 4; ++i) {
            quad[i].u = us[i];
            quad[i].v = vs[i];
        }
    } else {
        float right = (_rect.origin.x + _rect.size.width) / width;
        float bottom = (_rect.origin.y + _rect.size.height) / height;
        if (_flippedX) {
            std::swap(left, right);
        }
        if (_flippedY) {
            std::swap(top, bottom);
        }
        const float us[4] = {left, right, left, right};
        // The two bottom corners come first, and v grows downwards from the texture's top, so they
        // take the larger v.
        const float vs[4] = {bottom, bottom, top, top};
        for (int i = 0; i < 4; ++i) {
            quad[i].u = us[i];
            quad[i].v = vs[i];
        }
    }
    Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity(), _texture->hasPremultipliedAlpha());
    for (int i = 0; i < 4; ++i) {
        quad[i].x = xs[i];
        quad[i].y = ys[i];
        quad[i].setColor(color);
    }
    return quad;
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    // A null renderer comes from the transform-only visit in Screenshot::captureNode(); makeQuad()
    // reads the texture without a check of its own.
    if (renderer == nullptr || _texture == nullptr || _rect.size.width <= 0.0f || _rect.size.height <= 0.0f) {
        return;
    }
    std::array<Vertex, 4> quad = makeQuad();
    renderer->addQuads(getGlobalZOrder(), _texture, getStateForCommand(), _blend, quad.data(), 1, transform);
}

} // namespace platform
