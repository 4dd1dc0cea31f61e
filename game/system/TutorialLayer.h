#pragma once

#include "platform/scene/Layer.h"

// The hint of one story stage (global stages 1 to 96).
class TutorialLayer : public platform::Layer {
public:
    static TutorialLayer* create(int stageNumber);

    // Global stages 1 to 3.
    bool isIntroductionStage() const;
    // The retry count has reached the stage's threshold and is a multiple of 5.
    bool isShowTutorial(int retryCount) const;
    virtual void startTutorialAnimation();
    virtual void stopTutorialAnimation();
    bool isAnimating() const { return _animating; }
    int getStegeNum() const { return _stageNumber; }
    virtual void changeFeather(int penIndex, int retryCount);
    int getPenIndex() const { return _penIndex; }

protected:
    TutorialLayer() = default;
    bool initWithStage(int stageNumber);

private:
    int _stageNumber = 0;
    int _penIndex = 0;
    bool _animating = false;
};
