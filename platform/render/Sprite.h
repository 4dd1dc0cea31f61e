#pragma once

#include "platform/base/Rect.h"
#include "platform/render/BlendFunc.h"
#include "platform/render/GLProgramHolder.h"
#include "platform/render/Vertex.h"
#include "platform/scene/Node.h"
#include "platform/scene/actions/Flippable.h"

#include <array>
#include <string>

namespace platform {

class SpriteFrame;
class Texture2D;

// A textured quad: a texture rectangle (maybe from an atlas frame), tinted by the
// displayed colour and opacity, flippable, with its own blend and program.
// The anchor point defaults to the middle; the content size is the frame's
// original size.
class Sprite : public Node, public GLProgramHolder, public Flippable {
public:
    // The blank white texture with an empty rect; size it with setTextureRect.
    static Sprite* create();
    // Null when the file cannot be loaded. Absolute paths are taken as they are.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame is not loaded.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return _texture; }
    // The rect in texture pixels; it may reach past the texture (the UVs go past 1).
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    // Ignored when the frame is not loaded.
    virtual void setSpriteFrame(const std::string& frameName);

    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Once set, the blend no longer follows the texture's alpha kind.
    virtual void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blend; }

    void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags) override;
    // The quad in the sprite's space with the displayed colour: bottom-left,
    // bottom-right, top-left, top-right.
    std::array<Vertex, 4> makeQuad() const;

    Sprite();
    ~Sprite() override;

private:
    void updateBlendFromTexture();

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendSet = false;
};

} // namespace platform
