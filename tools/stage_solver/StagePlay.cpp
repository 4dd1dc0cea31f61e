/*
 * Opens a stage as the game's own scene and drives it frame by frame from a script of touches. The
 * constructor wraps the level's finish callback and hands the scene to the director; play then
 * feeds the touches, runs the frames and watches for an end. The callback leaves its verdict in
 * the shared _finished, which play looks at after each tick. That verdict is not reset, so an
 * object serves for one play.
 */
#include "tools/stage_solver/StagePlay.h"

#include "game/area/LevelManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Director.h"
#include "platform/scene/GLView.h"

#include <algorithm>

namespace {

constexpr float FRAME_DT = 1.0f / 60.0f;
// Balls slower than this (units a second) for that many frames after the last touch rest:
// longer than the slowest fade-out block takes to let a held ball go.
constexpr float REST_SPEED = 2.0f;
constexpr unsigned int REST_FRAMES = 240;

} // namespace

std::unique_ptr<StagePlay> StagePlay::open(int stageNumber)
{
    if (stageNumber < 1 || stageNumber > LevelManager::getAllStageNum()) {
        return nullptr;
    }
    const stage::Information stage = LevelManager::convertToStageInformationFromNumber(stageNumber);
    LevelManager::getInstance()->setPlayable(stage.area);
    GameScene* scene = GameScene::create(GameSceneData::create(StageData::create(stage), 0));
    if (scene == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<StagePlay>(new StagePlay(stage, scene));
}

StagePlay::StagePlay(const stage::Information& stage, GameScene* scene) : _stage(stage), _scene(scene)
{
    // A reference of our own keeps the scene and its level usable until the destructor, whatever
    // the director does with the scene.
    _scene->retain();
    Level::EventListener* listener = _scene->getLevel()->getEventListener();
    auto sceneReport = listener->onLevelFinished;
    // Captures the shared verdict and not this object, so a report arriving after the StagePlay is
    // gone still writes to live memory. The scene's own handler is called on, or its reaction to
    // the end would be lost.
    listener->onLevelFinished = [finished = _finished, sceneReport](bool cleared) {
        if (!finished->has_value()) {
            *finished = cleared;
        }
        sceneReport(cleared);
    };
    platform::Director* director = platform::Director::getInstance();
    if (director->getRunningScene() == nullptr) {
        director->runWithScene(_scene);
    } else {
        director->replaceScene(_scene);
    }
}

StagePlay::~StagePlay()
{
    // A touch held at the end would refuse the next play's touch of that id.
    platform::Director::getInstance()->getOpenGLView()->cancelAllTouches();
    _scene->release();
}

Level* StagePlay::level() const
{
    return _scene->getLevel();
}

StagePlay::Result StagePlay::play(const std::vector<platform::InputScript::Event>& events)
{
    platform::Director* director = platform::Director::getInstance();
    platform::GLView* view = director->getOpenGLView();
    // Relies on events sorted by frame: the last touch is read off the back, and the cursor below
    // moves forward only.
    const unsigned int lastTouch = events.empty() ? 0 : events.back().frame;
    std::size_t next = 0;
    unsigned int restingFrames = 0;
    Result result;
    result.closestGap = gapBetweenBalls();
    for (unsigned int frame = 1; frame <= lastTouch + FRAMES_AFTER_LAST_TOUCH; ++frame) {
        // Touches go in before their frame's tick. Events of frame 0 reach the view in frame 1.
        for (; next < events.size() && events[next].frame <= frame; ++next) {
            if (events[next].kind == platform::InputScript::Event::Kind::TOUCH) {
                view->handleTouch(events[next].phase, events[next].touchId, events[next].point);
            }
        }
        director->runFrame(FRAME_DT);
        result.frames = frame;
        result.closestGap = std::min(result.closestGap, gapBetweenBalls());
        // A report made during the tick ends the play in that same frame. The other two exits keep
        // the outcome's default, TIMED_OUT.
        if (_finished->has_value()) {
            result.outcome = **_finished ? Outcome::CLEARED : Outcome::FAILED;
            return result;
        }
        // One frame of movement starts the count again. With the last touch in frame 30 and the
        // balls at rest from frame 31, the play ends in frame 270; if they never rest, it ends in
        // frame 630.
        restingFrames = frame > lastTouch && ballsAtRest() ? restingFrames + 1 : 0;
        if (restingFrames >= REST_FRAMES) {
            return result;
        }
    }
    return result;
}

bool StagePlay::ballsAtRest() const
{
    const std::vector<Ball*>& balls = level()->getBalls();
    // Balls waiting for the start are still as well, so a level not yet started does not count as
    // resting.
    return level()->isStarted() && std::all_of(balls.begin(), balls.end(), [](Ball* ball) {
               const platform::PhysicsBody* body = ball->getPhysicsBody();
               return body == nullptr || body->getVelocity().length() < REST_SPEED;
           });
}

float StagePlay::gapBetweenBalls() const
{
    const std::vector<Ball*>& balls = level()->getBalls();
    if (balls.size() < 2) {
        return 0.0f;
    }
    const float between = balls.front()->getPosition().distance(balls.back()->getPosition());
    // Centres closer than two radii give 0 and not a negative gap.
    return std::max(0.0f, between - 2.0f * Ball::RADIUS);
}
