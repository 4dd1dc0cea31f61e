#pragma once

#include "platform/base/Vec2.h"

#include <vector>

namespace platform {
class FiniteTimeAction;
}

// The scripted hand movement of one hinted story stage: where the hint pen starts, how it
// wobbles and the stroke it draws. Points are stage points of the pen's nib, times seconds,
// angles degrees of node rotation.
struct TutorialGesture {
    // Relative turns of one duration each, run one after another.
    struct TurnGroup {
        float duration;
        std::vector<float> angles;
    };

    struct Step {
        enum class Kind { SHOW, LINE, CURVE, LIFT, WAIT, UPRIGHT, HIDE, CIRCLE };
        Kind kind;
        float duration = 0.0f;
        // LINE and CURVE end at `point`; CURVE bends through the two controls; CIRCLE runs
        // round the centre `point` at `radius`.
        platform::Vec2 point;
        platform::Vec2 control1;
        platform::Vec2 control2;
        float radius = 0.0f;
    };

    // Lift of a gesture that ends by hiding the pen without fading it.
    static constexpr float NO_LIFT = -1.0f;
    static constexpr float LIFT_ANGLE = -20.0f;
    static constexpr float LIFT_TURN_DURATION = 0.2f;
    static constexpr int CIRCLE_POINTS = 361;
    static constexpr float CIRCLE_STEP_DURATION = 0.005f;

    platform::Vec2 start;
    std::vector<TurnGroup> wobble;
    std::vector<Step> moves;
    float lift = NO_LIFT;

    // The gesture of global stages 1 to 96; null for any other number.
    static const TutorialGesture* forStage(int stageNumber);

    // The wobble as one sequence, null when the stage has none. Autoreleased.
    platform::FiniteTimeAction* createWobbleAction() const;
    // Show, the moves, the closing lift (when there is one) and hide. Autoreleased.
    platform::FiniteTimeAction* createStrokeAction() const;

    float getWobbleDuration() const;
    float getStrokeDuration() const;
    // Where the nib is when the stroke has run.
    platform::Vec2 getEndPoint() const;
};
