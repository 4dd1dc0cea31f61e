#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Vec2.h"
#include "platform/scene/Node.h"

namespace platform {
class Action;
class Sprite;
} // namespace platform

// The robot mascot of the droid opening: ten sprites that lean, hop, take a pencil, turn,
// rock while drawing, throw the pencil and cheer. Each move starts its actions and returns.
class TitleDroid : public platform::Node, private zf::core::Uncopyable {
public:
    static constexpr float WIDTH = 120.0f;
    static constexpr float HEIGHT = 150.0f;
    static constexpr float HOP_SECONDS = 0.5f;
    static constexpr float EYE_OFFSET = 16.0f;

    static TitleDroid* create();

    ~TitleDroid() override;

    bool init() override;

    void tilt();
    void moveTo(const platform::Vec2& target);
    void hasPen();
    void changePenDirection();
    void flip();
    void front();
    void rotateBody(float duration);
    void sway();
    void finishSway();
    void throwPencil();
    void finishState();
    void cheer();

    platform::Sprite* getPencil() const { return pencil; }
    bool isSwaying() const { return swaying; }
    platform::Sprite* getLeftEye() const { return leftEye; }
    platform::Sprite* getRightEye() const { return rightEye; }

private:
    TitleDroid() = default;
    platform::Vec2 restingEyePosition(bool right) const;
    platform::Vec2 restingArmPosition(bool right) const;
    // Moves to the middle and back, each half over half the time.
    void foldToMiddle(platform::Sprite* part, float duration, float middleRotation, float restingRotation,
                      bool rotates);

    platform::Sprite* rightArm = nullptr;
    platform::Sprite* leftArm = nullptr;
    platform::Sprite* head = nullptr;
    platform::Sprite* body = nullptr;
    platform::Sprite* rightFoot = nullptr;
    platform::Sprite* leftFoot = nullptr;
    platform::Sprite* rightAntenna = nullptr;
    platform::Sprite* leftAntenna = nullptr;
    platform::Sprite* leftEye = nullptr;
    platform::Sprite* rightEye = nullptr;
    platform::Sprite* pencil = nullptr;
    bool swaying = false;
    platform::Action* swayAction = nullptr;
};
