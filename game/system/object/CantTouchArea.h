#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

#include <string>

namespace platform {
class NineSliceSprite;
class Sprite;
} // namespace platform

// A rectangle covered by a net in which no line can be drawn: its body collides with
// nothing and reports nothing, but the drawing query finds it.
class CantTouchArea : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    // Made once: too long for a string's in-place buffer, each use would take a heap block.
    static inline const std::string NET_TEXTURE {"res/gimmick/texture/object_ami.png"};
    static inline const std::string OUTLINE_FRAME {"object_ami_outline.png"};
    static constexpr int Z_ORDER = 8;

    // Centred on the position.
    static CantTouchArea* create(const platform::Vec2& position, const platform::Size& size);
    static CantTouchArea* create(const rapidjson::Value& entry);

    float getScaleX() const override { return _scaleX; }
    float getScaleY() const override { return _scaleY; }
    using Node::setScale;
    // The editor's resize: negative factors are ignored; the body keeps its size.
    void setScale(float scaleX, float scaleY) override;
    // Null removes the body; any other body is emptied and replaced by one of the current size.
    void setPhysicsBody(platform::PhysicsBody* body) override;
    platform::PhysicsBody* getPhysicsBody() const override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::CANT_TOUCH_AREA; }

    platform::Sprite* getNet() const { return _net; }
    platform::NineSliceSprite* getOutline() const { return _outline; }

private:
    CantTouchArea() = default;
    bool initWithArea(const platform::Vec2& position, const platform::Size& size);
    bool generateNet();
    void updateSize();
    void generatePhysicsBody();

    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    platform::Size _baseSize;
    platform::Node* _holder = nullptr;
    platform::Sprite* _net = nullptr;
    platform::NineSliceSprite* _outline = nullptr;
};
