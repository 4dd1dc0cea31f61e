/*
 * Runs a stage's hint from a picture, a pen figure and a timer. Starting the hint adds the picture
 * once, plays the gesture at once and schedules the same method to replay it at an interval read
 * from a table. The stage number set at creation selects the picture, gesture, interval and retry
 * threshold. The pen figure may be missing, so the methods that use it test for null, and
 * changeFeather can make it later. Stopping removes the timer but leaves a play that is under way
 * to finish.
 */
#include "game/area/hint/TutorialLayer.h"

#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "game/area/hint/TutorialGesture.h"
#include "pen/PenFactory.h"
#include "pen/shop/Feather.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/actions/FiniteTimeAction.h"
#include "player/data/UserDataManager.h"

#include <array>
#include <new>

namespace {

// Indexed by the global stage number itself, so the unused slot 0 keeps the two in step: entry 5
// gives stage 5 its 2.6 seconds. An entry of 0 would play the gesture once without a repeat. Each
// entry should outlast its stage's stroke, because startAnimation adds new actions without
// stopping the old ones.
constexpr std::array<float, TutorialLayer::LAST_HINTED_STAGE + 1> TUTORIAL_INTERVAL = {
    0, // unused
    2,    3,    2,    3,    2.6f, 3,    3,    3,    3.5f, 4, // 1-10
    3,    3.5f, 2.7f, 3.5f, 3.5f, 3,    3.5f, 3,    3.5f, 2.5f, // 11-20
    4.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2,    2.5f, 2.5f, // 21-30
    2.5f, 2.5f, 4,    2.5f, 2.5f, 4,    2.5f, 2.5f, 2.5f, 2.5f, // 31-40
    2.5f, 2.5f, 3,    2.5f, 4,    2.5f, 3.5f, 2.5f, 2.5f, 2.5f, // 41-50
    4.5f, 2.5f, 3.5f, 3.5f, 4,    2,    2.5f, 3.5f, 2.5f, 2.5f, // 51-60
    3,    3,    3,    3,    3,    3,    3,    3,    3,    3, // 61-70
    3,    3,    3,    3.7f, 3,    3,    3,    4,    3,    3, // 71-80
    3,    3,    3,    3,    4,    3,    3,    3,    3,    3, // 81-90
    3,    5,    6,    5,    3,    4.5f, // 91-96
};

constexpr int INTRODUCTION_STAGES = 3;
constexpr int EARLY_STAGES = 24;
constexpr int EARLY_THRESHOLD = 5;
constexpr int LATE_THRESHOLD = 10;

bool hasHint(int stageNumber)
{
    return stageNumber >= 1 && stageNumber <= TutorialLayer::LAST_HINTED_STAGE;
}

// A pen on trial takes precedence over the one stored in the user data.
int currentPenIndex()
{
    return UserDefaultUtil::isOnTrialPen() ? UserDefaultUtil::getTrialPenIndex()
                                           : UserDataManager::getInstance()->getPenIndex();
}

} // namespace

TutorialLayer* TutorialLayer::create(int stageNumber)
{
    auto* layer = new (std::nothrow) TutorialLayer();
    return platform::autoreleaseIfInitialized(layer, layer != nullptr && layer->initWithStage(stageNumber));
}

int TutorialLayer::getThreshold(int stageNumber)
{
    // Stages 1 to 3 give 0, 4 to 24 give 5 and 25 to 96 give 10. A stage without a hint also gives
    // 0, so callers can't tell the two apart by this value; isShowTutorial checks hasHint as well.
    if (!hasHint(stageNumber) || stageNumber <= INTRODUCTION_STAGES) {
        return 0;
    }
    return stageNumber <= EARLY_STAGES ? EARLY_THRESHOLD : LATE_THRESHOLD;
}

float TutorialLayer::getInterval(int stageNumber)
{
    // The range test must come before the lookup, which has no bounds check of its own.
    return hasHint(stageNumber) ? TUTORIAL_INTERVAL[static_cast<std::size_t>(stageNumber)] : 0.0f;
}

std::string TutorialLayer::getPictureFrameName(int stageNumber)
{
    return "stage_" + std::to_string(stageNumber) + ".png";
}

platform::BezierConfig TutorialLayer::createBezierConfig(const platform::Vec2& start, Direction direction)
{
    // Mirrors the x offsets and leaves y alone, so both arcs fall alike. From (300, 400) to the
    // LEFT the points are (250, 330), (200, 290) and (110, 295).
    const float side = direction == LEFT ? -1.0f : 1.0f;
    return {start + platform::Vec2(50.0f * side, -70.0f), start + platform::Vec2(100.0f * side, -110.0f),
            start + platform::Vec2(190.0f * side, -105.0f)};
}

bool TutorialLayer::initWithStage(int stageNumber)
{
    if (!Layer::init()) {
        return false;
    }
    setContentSize(WindowUtil::getLevelSize());
    // The pen stays hidden until a play or changeFeather shows it. Failing to make it does not
    // fail the layer, which can still show its picture.
    _feather = Feather::create(PenFactory::create(currentPenIndex()));
    if (_feather != nullptr) {
        _feather->setVisible(false);
        addChild(_feather, FEATHER_Z_ORDER);
    }
    _stageNumber = stageNumber;
    return true;
}

void TutorialLayer::startTutorialAnimation()
{
    // The tag lookup keeps a second start from stacking another picture on the first.
    if (getChildByTag(PICTURE_TAG) == nullptr) {
        // A missing frame leaves the pen to play alone.
        if (platform::Sprite* picture =
                platform::Sprite::createWithSpriteFrameName(getPictureFrameName(_stageNumber))) {
            picture->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
            picture->setTag(PICTURE_TAG);
            addChild(picture, PICTURE_Z_ORDER);
        }
    }
    // The timer's delay equals its interval, so this direct call supplies the first play: stage 1
    // plays at 0, 2, 4 seconds and so on.
    startAnimation(0.0f);
    const float interval = getInterval(_stageNumber);
    if (interval > 0.0f) {
        schedule(PLATFORM_SCHEDULE_SELECTOR(TutorialLayer::startAnimation), interval,
                 platform::Scheduler::REPEAT_FOREVER, interval);
    }
}

void TutorialLayer::stopTutorialAnimation()
{
    unschedule(PLATFORM_SCHEDULE_SELECTOR(TutorialLayer::startAnimation));
}

bool TutorialLayer::isAnimating() const
{
    return isScheduled(PLATFORM_SCHEDULE_SELECTOR(TutorialLayer::startAnimation));
}

void TutorialLayer::startAnimation(float)
{
    const TutorialGesture* gesture = TutorialGesture::forStage(_stageNumber);
    if (_feather == nullptr || gesture == nullptr) {
        return;
    }
    // The stroke before may have ended elsewhere, so each play puts the pen back at the start.
    _feather->setPosition(gesture->start);
    // The wobble goes first, so that in every frame the stroke's absolute turns win.
    if (platform::FiniteTimeAction* wobble = gesture->createWobbleAction()) {
        _feather->runAction(wobble);
    }
    _feather->runAction(gesture->createStrokeAction());
    _feather->setVisible(true);
}

void TutorialLayer::changeFeather(int penIndex, int retryCount)
{
    const Pen pen = PenFactory::create(penIndex);
    if (_feather != nullptr) {
        _feather->changeFeather(pen);
    } else if ((_feather = Feather::create(pen)) != nullptr) {
        addChild(_feather, FEATHER_Z_ORDER);
    }
    if (_feather != nullptr) {
        _feather->setVisible(getThreshold(_stageNumber) <= retryCount);
    }
}

bool TutorialLayer::isIntroductionStage() const
{
    return _stageNumber >= 1 && _stageNumber <= INTRODUCTION_STAGES;
}

bool TutorialLayer::isShowTutorial(int retryCount) const
{
    // After the threshold the hint returns at every fifth retry: stage 30 offers it at 10, 15 and
    // 20 but not at 12, and stage 1 at 0, 5 and 10.
    return hasHint(_stageNumber) && retryCount >= getThreshold(_stageNumber) && retryCount % OFFER_STEP == 0;
}
