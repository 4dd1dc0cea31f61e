#pragma once

#include "platform/base/Rect.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/GLProgramHolder.h"
#include "platform/scene/Node.h"

#include <string>

namespace platform {

class SpriteFrame;

// A frame cut into nine parts by its cap insets (the centre rectangle in frame
// pixels, top-left origin): the corners keep their size, the edges and the centre
// stretch to the content size. Caps shrink evenly when the size is smaller than
// both caps together. Tinted by the displayed colour; cascades opacity.
class NineSliceSprite : public Node, public GLProgramHolder {
public:
    // Null when the frame is not loaded. Without insets the centre is the middle third.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName);
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    NineSliceSprite();
    ~NineSliceSprite() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);

    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame; }
    // A zero rect means the middle third.
    virtual void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    // The frame's own size.
    Size getOriginalSize() const;

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    SpriteFrame* _frame = nullptr;
    Rect _capInsets;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

} // namespace platform
