/*
 * Builds reference-counted frames that retain their texture until destroyed, so a frame still in
 * use keeps its atlas picture alive.
 */
#include "platform/render/SpriteFrame.h"

#include "platform/render/Texture2D.h"

namespace platform {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize)
{
    if (texture == nullptr) {
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    assignRetained(frame->_texture, texture);
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    // Autoreleased: a caller that wants to keep the frame must retain it.
    frame->autorelease();
    return frame;
}

SpriteFrame::~SpriteFrame()
{
    safeRelease(_texture);
}

} // namespace platform
