#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"

#include <map>

#include <rapidjson/document.h>

namespace platform {
class DrawNode;
class PhysicsContact;
} // namespace platform

// A bevelled blue block that stands like a fixed obstacle until something first touches
// it, then fades over its fade time and vanishes with its body.
class FadeOutObject : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    enum DesignParts : int { LEFT_BEVEL, TOP_BEVEL, RIGHT_BEVEL, BOTTOM_BEVEL, FACE };
    static const std::map<DesignParts, float> DESIGN_OPACITY;
    // The base colour's alpha while standing; it falls to 0 over the fade time.
    static constexpr float FULL_ALPHA = 90.0f;
    static constexpr int Z_ORDER = 3;

    static FadeOutObject* create(const platform::Size& size, const float& fadeSeconds);
    static FadeOutObject* create(const rapidjson::Value& entry);

    float getScaleX() const override { return _scaleX; }
    float getScaleY() const override { return _scaleY; }
    using Node::setScale;
    // The editor's resize: negative factors are ignored; the body keeps its size.
    void setScale(float scaleX, float scaleY) override;
    void update(float dt) override;

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::FADE_OUT_OBJECT; }

    void drawObject();
    bool onContactBegin(platform::PhysicsContact& contact);

    float getRemaining() const { return _remaining; }
    float getFadeSeconds() const { return _fadeSeconds; }
    bool isFading() const { return _fading; }
    platform::Node* getBodyHolder() const { return _bodyHolder; }
    platform::DrawNode* getShapeNode() const { return _shapeNode; }

private:
    FadeOutObject() = default;
    bool initWithFade(const platform::Size& size, float fadeSeconds);
    void vanish();

    platform::DrawNode* _shapeNode = nullptr;
    platform::Node* _bodyHolder = nullptr;
    platform::Size _size;
    float _remaining = 0.0f;
    float _fadeSeconds = 1.0f;
    platform::Size _baseSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    bool _fading = false;
};
