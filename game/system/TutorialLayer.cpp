/*
 * Keeps a stage number, a pen index and an animating flag, and decides from the stage and retry
 * count whether the hint is due.
 */
#include "game/system/TutorialLayer.h"

#include <new>

TutorialLayer* TutorialLayer::create(int stageNumber)
{
    auto* layer = new (std::nothrow) TutorialLayer();
    return autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithStage(stageNumber));
}

bool TutorialLayer::initWithStage(int stageNumber)
{
    if (!Layer::init()) {
        return false;
    }
    _stageNumber = stageNumber;
    return true;
}

bool TutorialLayer::isIntroductionStage() const
{
    return _stageNumber >= 1 && _stageNumber <= 3;
}

bool TutorialLayer::isShowTutorial(int retryCount) const
{
    // Stage 2 answers true at retries 0, 5 and 10, stage 20 first at 5, and stage 30 first at 10.
    const int threshold = _stageNumber <= 3 ? 0 : (_stageNumber <= 24 ? 5 : 10);
    return retryCount >= threshold && retryCount % 5 == 0;
}

void TutorialLayer::startTutorialAnimation()
{
    setVisible(true);
    _animating = true;
}

void TutorialLayer::stopTutorialAnimation()
{
    _animating = false;
}

void TutorialLayer::changeFeather(int penIndex, int)
{
    _penIndex = penIndex;
}
