#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

namespace platform {

class Texture2D;

// A rectangle of a texture in pixels, maybe stored rotated 90° clockwise in its
// atlas, with the trim offset and the original (untrimmed) size.
class SpriteFrame : public Ref {
public:
    // The rect over the texture, untrimmed and unrotated.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    // In the texture, top-left origin; the size is the unrotated size.
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    // Centre of the trimmed rect relative to the centre of the original size.
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

private:
    SpriteFrame() = default;

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace platform
