#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/Layer.h"
#include "platform/scene/actions/BezierTo.h"

class Feather;

// The hint of one story stage (global stages 1 to 96): the stage's hint picture and a pen
// figure that plays the stage's gesture again and again at the stage's interval. Its
// coordinates are stage coordinates.
class TutorialLayer : public platform::Layer {
public:
    // The side the stock arc bends to.
    enum Direction : int { LEFT = 0, RIGHT = 1 };

    static constexpr int PICTURE_TAG = 1;
    static constexpr int PICTURE_Z_ORDER = 0;
    static constexpr int FEATHER_Z_ORDER = 1;
    static constexpr int LAST_HINTED_STAGE = 96;
    static constexpr int OFFER_STEP = 5;

    static TutorialLayer* create(int stageNumber);

    // Retry count from which the hint is offered; 0 for a stage without a hint.
    static int getThreshold(int stageNumber);
    // Seconds from one play of the gesture to the next; 0 for a stage without a hint.
    static float getInterval(int stageNumber);
    // "stage_<n>.png"
    static std::string getPictureFrameName(int stageNumber);
    static platform::BezierConfig createBezierConfig(const platform::Vec2& start, Direction direction);

    void startTutorialAnimation();
    void stopTutorialAnimation();
    // One play of the gesture; the argument is ignored.
    void startAnimation(float);
    void changeFeather(int penIndex, int retryCount);

    // Global stages 1 to 3, which play their hint at every opening.
    bool isIntroductionStage() const;
    bool isShowTutorial(int retryCount) const;
    int getStegeNum() const { return _stageNumber; }
    // Whether the gesture is scheduled to repeat.
    bool isAnimating() const;
    // Null when the pen figure could not be made.
    Feather* getFeather() const { return _feather; }

private:
    TutorialLayer() = default;
    bool initWithStage(int stageNumber);

    Feather* _feather = nullptr;
    int _stageNumber = 1;
};
