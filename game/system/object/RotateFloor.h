#pragma once

#include "game/system/object/IObjectInfo.h"

#include "core/Uncopyable.h"
#include "platform/base/Size.h"
#include "platform/scene/Node.h"

#include <rapidjson/document.h>

namespace platform {
class DrawNode;
class PhysicsJointDistance;
} // namespace platform

// A board pinned at its centre that turns freely under its loads, with a very large moment
// of inertia unless a story stage sets another.
class RotateFloor : public platform::Node, public IObjectInfo, private zf::core::Uncopyable {
public:
    static constexpr float BOARD_MOMENT = 10000000.0f;
    static constexpr float PIN_RADIUS = 5.0f;

    static RotateFloor* create(const platform::Size& size);
    // From a stage JSON entry: "size", then position and rotation.
    static RotateFloor* create(const rapidjson::Value& entry);

    ~RotateFloor() override;

    float getScaleX() const override { return _scaleX; }
    float getScaleY() const override { return _scaleY; }
    using Node::setScale;
    // Resizes the drawing; negative factors are ignored and the bodies are not rebuilt.
    void setScale(float scaleX, float scaleY) override;
    void onEnterTransitionDidFinish() override;
    virtual void generatePhysicsBody();

    void toJson(StageJson::Writer& writer) override;
    object::Type getType() const override { return object::ROTATE_FLOOR; }

    void setFloorMoment(float moment);
    // Removes both bodies; the joint never joins a world afterwards.
    void disablePhisicsBody();

    platform::Node* getBoardHolder() const { return _boardHolder; }
    platform::Node* getPinHolder() const { return _pinHolder; }
    platform::DrawNode* getBoard() const { return _board; }
    platform::DrawNode* getPin() const { return _pin; }
    platform::PhysicsJointDistance* getJoint() const { return _joint; }

private:
    RotateFloor() = default;
    bool initWithSize(const platform::Size& size);

    platform::DrawNode* _board = nullptr;
    platform::DrawNode* _pin = nullptr;
    platform::Node* _boardHolder = nullptr;
    platform::Node* _pinHolder = nullptr;
    platform::PhysicsJointDistance* _joint = nullptr;
    platform::Size _baseSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    bool _physicsDisabled = false;
};
