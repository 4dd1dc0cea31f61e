#pragma once

#include "platform/base/Color.h"
#include "platform/transition/TransitionScene.h"

#include <functional>

namespace platform {
class Scene;
} // namespace platform

namespace zf {
namespace core {

// How a scene change looks: one of the engine's transition kinds with its duration and,
// for some kinds, a colour, an orientation, a direction flag or a function that builds
// a transition of the game's own.
class SceneTransitionData {
public:
    enum Type : int {
        RotateZoom = 0,
        JumpZoom = 1,
        MoveInFromLeft = 2,
        MoveInFromRight = 3,
        MoveInFromTop = 4,
        MoveInFromBottom = 5,
        SlideInFromLeft = 6,
        SlideInFromRight = 7,
        SlideInFromBottom = 8,
        SlideInFromTop = 9,
        ShrinkGrow = 10,
        FlipX = 11,
        FlipY = 12,
        FlipAngular = 13,
        ZoomFlipX = 14,
        ZoomFlipY = 15,
        ZoomFlipAngular = 16,
        Fade = 17,
        CrossFade = 18,
        TurnOffTiles = 19,
        SplitColumns = 20,
        SplitRows = 21,
        FadeTopRight = 22,
        FadeBottomLeft = 23,
        FadeUp = 24,
        FadeDown = 25,
        PageTurn = 26,
        ProgressRadialCounterClockwise = 27,
        ProgressRadialClockwise = 28,
        ProgressHorizontal = 29,
        ProgressVertical = 30,
        ProgressInOut = 31,
        ProgressOutIn = 32,
        Custom = 33,
    };
    using Orientation = platform::TransitionScene::Orientation;
    // Builds the transition of kind Custom from the duration and the incoming scene.
    using Function = std::function<platform::TransitionScene*(float duration, platform::Scene* scene)>;

    SceneTransitionData(Type transitionType, float transitionDuration);
    // For Fade.
    SceneTransitionData(Type transitionType, float transitionDuration, const platform::Color3B& fadeColor);
    // For the flips.
    SceneTransitionData(Type transitionType, float transitionDuration, Orientation flipOrientation);
    // For PageTurn.
    SceneTransitionData(Type transitionType, float transitionDuration, bool turnBackwards);
    // Kind Custom.
    SceneTransitionData(float transitionDuration, const Function& build);

    Type type;
    float duration;
    platform::Color3B color = platform::Color3B::BLACK;
    Orientation orientation = Orientation::RIGHT_OVER;
    bool backwards = false;
    Function function;
};

} // namespace core
} // namespace zf
