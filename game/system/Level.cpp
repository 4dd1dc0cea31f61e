/*
 * Runs one round of play on a stage. The end of the first drawn line calls start(), which frees
 * the balls and watches their positions each frame. A contact between the two balls leads to
 * complete(), and a ball off the stage leads to gameOver(). Both store the finish position, which
 * rippleStart() later uses as its origin, and report to the listener. The listener and the
 * tutorial are retained and given up in onExit(), so they must be set again if the level re-enters
 * a scene.
 */
#include "game/system/Level.h"

#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/PopupManager.h"
#include "game/area/hint/TutorialLayer.h"
#include "game/system/Ball.h"
#include "game/system/BallContactEffect.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/line/UserLineView.h"
#include "menu/settings/ShowTutorialPopup.h"
#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "ui/effect/RippleEffect.h"

#include <new>

using platform::Vec2;

namespace {

constexpr float SHOW_TUTORIAL_DELAY = 0.1f;
constexpr float OFFERED_TUTORIAL_DELAY = 1.0f;
// Balls meeting above this share of the stage height count as a clear in the air.
constexpr float IN_THE_AIR_SHARE = 5.0f / 6.0f;
constexpr int HIGHEST_INTRODUCTION_STAGE = 3;

// Calls a copy, so a callback may replace the listener's members while it runs.
template <typename Function, typename... Args>
void notify(const Function& member, Args... args)
{
    if (member) {
        Function callback = member;
        callback(args...);
    }
}

// Keeps the level alive for as long as a popup may still answer it.
class RetainedLevel {
public:
    explicit RetainedLevel(Level* level) : _level(level) { _level->retain(); }
    // std::function copies its lambda, so each copy takes its own reference and the destructors
    // balance them.
    RetainedLevel(const RetainedLevel& other) : _level(other._level) { _level->retain(); }
    RetainedLevel& operator=(const RetainedLevel&) = delete;
    ~RetainedLevel() { _level->release(); }
    Level* operator->() const { return _level; }

private:
    Level* _level;
};

} // namespace

Level::EventListener* Level::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    if (listener != nullptr) {
        listener->autorelease();
    }
    return listener;
}

Level* Level::create()
{
    auto* level = new (std::nothrow) Level();
    return autoreleaseIfInitialized(level, level != nullptr && level->init());
}

Level::~Level()
{
    // onExit() clears both pointers after releasing them; this covers a level that never entered a
    // scene or was given new ones after leaving it.
    platform::safeRelease(_listener);
    platform::safeRelease(_tutorial);
}

bool Level::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(WindowUtil::getLevelSize());
    generateBalls();
    _contactListener = platform::EventListenerPhysicsContact::create();
    _contactListener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_contactListener, this);
    return true;
}

void Level::onExit()
{
    Node::onExit();
    platform::safeRelease(_listener);
    _listener = nullptr;
    platform::safeRelease(_tutorial);
    _tutorial = nullptr;
}

void Level::generateBalls()
{
    // Blue is made first, so front() is the blue ball and back() the pink one wherever _balls is
    // used.
    for (Ball::Type type : {Ball::BLUE, Ball::PINK}) {
        Ball* ball = Ball::create(type);
        if (ball != nullptr) {
            addChild(ball, BALL_Z_ORDER);
            _balls.push_back(ball);
        }
    }
}

void Level::initBalls(const Vec2& blue, const Vec2& pink)
{
    if (!_balls.empty()) {
        _balls.front()->setPosition(blue);
        _balls.back()->setPosition(pink);
    }
}

void Level::setBluePos(const Vec2& position)
{
    if (!_balls.empty()) {
        _balls.front()->setPosition(position);
    }
}

void Level::setPinkPos(const Vec2& position)
{
    if (!_balls.empty()) {
        _balls.back()->setPosition(position);
    }
}

void Level::initForThumbnail()
{
    // Strips only the bodies present now, so this belongs after the stage objects have been added.
    clearPhysicsBody(this);
    _thumbnailMode = true;
}

void Level::clearPhysicsBody(platform::Node* node)
{
    node->setPhysicsBody(nullptr);
    for (platform::Node* child : node->getChildren()) {
        clearPhysicsBody(child);
    }
}

void Level::initForStageMaking()
{
    removeAllChildren();
    // removeAllChildren() has dropped the balls, the drawer and the ripple, so the raw pointers to
    // them must go too. With _lineDrawer null, enableDrawer() builds a new one.
    _balls.clear();
    _lineDrawer = nullptr;
    _ripple = nullptr;
    _startDynamicNodes.clear();
    generateBalls();
    const Vec2 centre = getContextCenter();
    // On a 1136 x 640 level the centre is (568, 320), which puts blue at (284, 320) and pink at
    // (852, 320).
    initBalls(centre - Vec2(centre.x / 2.0f, 0.0f), centre + Vec2(centre.x / 2.0f, 0.0f));
}

void Level::setEventListener(EventListener* listener)
{
    platform::assignRetained(_listener, listener);
}

void Level::addTutorial(TutorialLayer* tutorial)
{
    if (tutorial == nullptr || _thumbnailMode) {
        return;
    }
    platform::assignRetained(_tutorial, tutorial);
}

void Level::attachTutorial(float startDelay)
{
    if (_tutorial == nullptr) {
        return;
    }
    if (_tutorial->getParent() == nullptr) {
        addChild(_tutorial, TUTORIAL_Z_ORDER);
    }
    TutorialLayer* tutorial = _tutorial;
    runAction(platform::Sequence::create(platform::DelayTime::create(startDelay),
                                         platform::CallFunc::create([this, tutorial] {
                                             // The tutorial may have been replaced, or released by
                                             // onExit(), during the delay; the comparison keeps
                                             // the old pointer from being used.
                                             if (_tutorial == tutorial) {
                                                 tutorial->startTutorialAnimation();
                                             }
                                         })));
}

void Level::opening(int retryCount, platform::Scene* scene, bool withTutorial)
{
    // An introduction tutorial starts at once; another one is only offered in a popup, and only
    // when isShowTutorial() agrees. Neither holds up onOpeningDidFinish, which is sent without
    // waiting for the answer.
    if (_tutorial != nullptr && withTutorial) {
        if (_tutorial->isIntroductionStage()) {
            if (_tutorial->getParent() == nullptr) {
                addChild(_tutorial, TUTORIAL_Z_ORDER);
            }
            _tutorial->startTutorialAnimation();
        } else if (_tutorial->isShowTutorial(retryCount)) {
            runAction(platform::CallFunc::create([this, scene] {
                const RetainedLevel level(this);
                ShowTutorialPopup* popup = ShowTutorialPopup::create([level](ShowTutorialPopup::Choice choice) {
                    if (choice == ShowTutorialPopup::YES) {
                        level->attachTutorial(OFFERED_TUTORIAL_DELAY);
                    }
                });
                PopupManager::getInstance()->open(popup, scene);
            }));
        }
    }
    if (_listener != nullptr) {
        notify(_listener->onOpeningDidFinish);
    }
}

void Level::start()
{
    for (platform::Node* node : _startDynamicNodes) {
        if (platform::PhysicsBody* body = node->getPhysicsBody()) {
            body->setDynamic(true);
            body->setEnabled(false);
            body->setEnabled(true);
        }
    }
    for (Ball* ball : _balls) {
        ball->toPhysicsObject(true);
    }
    schedule(PLATFORM_SCHEDULE_SELECTOR(Level::observeBallPostion));
    if (_listener != nullptr) {
        notify(_listener->onLevelStarted);
    }
}

void Level::observeBallPostion(float)
{
    // A copy, because the listener called from gameOver() could change _balls during the loop.
    const std::vector<Ball*> balls = _balls;
    for (Ball* ball : balls) {
        if (isGameOver(ball->getBoundingBox())) {
            // Stopped before the report so that later frames do not end the same round again.
            unschedule(PLATFORM_SCHEDULE_SELECTOR(Level::observeBallPostion));
            gameOver(ball);
        }
    }
}

bool Level::isGameOver(const platform::Rect& box) const
{
    // The box must be wholly past the left, right or bottom edge. The top is not tested, so a ball
    // thrown above the stage stays in play and can fall back.
    return box.getMinX() > getContentSize().width || box.getMaxX() < 0.0f || box.getMaxY() < 0.0f;
}

void Level::gameOver(Ball* ball)
{
    ball->die();
    _finishPosition = ball->getPosition();
    if (_listener != nullptr) {
        notify(_listener->onLevelFinished, false);
    }
}

void Level::complete(const Vec2& point)
{
    _finishPosition = point;
    if (_listener != nullptr) {
        notify(_listener->onLevelFinished, true);
    }
}

bool Level::onContactBegin(platform::PhysicsContact& contact)
{
    platform::PhysicsBody* a = contact.getShapeA()->getBody();
    platform::PhysicsBody* b = contact.getShapeB()->getBody();
    // Other pairs collide as usual; returning true lets the contact go ahead.
    if (!PhysicsUtil::checkBodiesCategory(a, b, ContactCategories::Ball, ContactCategories::Ball, nullptr, nullptr)) {
        return true;
    }
    const auto* data = contact.getContactData();
    // World coordinates: the first contact point, or the middle between the bodies when none is
    // reported, so that (100, 50) and (140, 50) give (120, 50).
    const Vec2 worldPoint = data->count > 0 ? data->points[0] : (a->getPosition() + b->getPosition()) * 0.5f;
    const Vec2 point = convertToNodeSpace(worldPoint);
    // For a height of 640 the limit is about 533.3.
    if (point.y > WindowUtil::getLevelSize().height * IN_THE_AIR_SHARE) {
        UserDefaultUtil::increment(user_default::CustomEvent::CLEARE_IN_THE_AIR);
    }
    // A burst that cannot be created is left out; the clear still counts.
    if (BallContactEffect* effect = BallContactEffect::create(opening::STAR)) {
        effect->setPosition(point);
        addChild(effect, EFFECT_Z_ORDER);
        effect->start();
    }
    complete(point);
    return true;
}

void Level::onLineDrawingBegan()
{
    if (!_started && _listener != nullptr) {
        notify(_listener->onFirstLineDrawingBegan);
    }
}

void Level::onLineDrawingEnded()
{
    removeTutorial();
    // The first finished line starts the round; later ones find _started set and leave the running
    // round alone.
    if (!_started) {
        _started = true;
        start();
    }
}

void Level::enableDrawer()
{
    // Reused once built, so the callbacks are connected a single time per drawer.
    if (_lineDrawer != nullptr) {
        _lineDrawer->setEnabled(true);
        return;
    }
    UserLineView::EventListener* listener = UserLineView::EventListener::create();
    listener->onDrawingBegan = [this] { onLineDrawingBegan(); };
    listener->onDrawingEnded = [this] { onLineDrawingEnded(); };
    _lineDrawer = UserLineView::create(listener);
    if (_lineDrawer != nullptr) {
        _lineDrawer->setPosition(Vec2::ZERO);
        addChild(_lineDrawer);
    }
}

void Level::disableDrawer()
{
    // Clearing _started makes the next finished line call start() again.
    _started = false;
    if (_lineDrawer != nullptr) {
        _lineDrawer->setEnabled(false);
    }
}

bool Level::hasNotAutoIntroductionTutorial() const
{
    // True from stage 4 upwards, and only with a tutorial set.
    return _tutorial != nullptr && _tutorial->getStegeNum() > HIGHEST_INTRODUCTION_STAGE;
}

void Level::showTutorial()
{
    if (_tutorial != nullptr && _tutorial->getParent() == nullptr) {
        attachTutorial(SHOW_TUTORIAL_DELAY);
    }
}

void Level::removeTutorial()
{
    if (_tutorial != nullptr && _tutorial->getParent() != nullptr) {
        _tutorial->stopTutorialAnimation();
        // The retained pointer outlives the removal, so showTutorial() can attach the same layer
        // again.
        _tutorial->removeFromParent();
    }
}

void Level::changeFeather(int penIndex, int retryCount)
{
    if (_tutorial != nullptr) {
        _tutorial->changeFeather(penIndex, retryCount);
    }
}

void Level::rippleStart(float duration, const platform::Color3B& color, platform::Node* revealed,
                        const std::function<void(RippleEffect*)>& callback)
{
    _ripple = RippleEffect::create();
    addChild(_ripple, RIPPLE_Z_ORDER);
    _ripple->addNode(revealed);
    // _finishPosition is set by complete() or gameOver(), so one of them must come first for the
    // ripple to start where play ended.
    _ripple->start(color, _finishPosition, duration, callback);
}

platform::Size Level::getContextSize() const
{
    return getContentSize();
}

Vec2 Level::getContextCenter() const
{
    return {getContentSize().width / 2.0f, getContentSize().height / 2.0f};
}

Ball* Level::getDiedBall() const
{
    // If both balls have died, the blue one is returned.
    for (Ball* ball : _balls) {
        if (ball->isDied()) {
            return ball;
        }
    }
    return nullptr;
}
