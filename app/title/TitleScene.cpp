/*
 * Runs the title as a small state machine around two listeners. Once the entering transition ends,
 * the physics world is stepped by hand and, after a short delay, the opening starts and both
 * listeners are added. The first contact between two balls, or a tap before it, removes the
 * contact listener and ends the opening. From then on a tap starts the music and either tries a
 * stage passed in by link or turns over to the level select scene.
 */
#include "app/title/TitleScene.h"

#include "craft/play/CraftUtil.h"

#include "app/common/SoundManager.h"
#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "app/title/OpeningAnimation.h"
#include "app/title/TitleSceneData.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/scene/SceneManager.h"
#include "game/system/BallContactEffect.h"
#include "game/system/ContactCategories.h"
#include "game/system/PhysicsUtil.h"
#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "player/data/UserDataManager.h"
#include "select/LevelSelectMode.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "select/table/Folder.h"
#include "ui/GraphPaper.h"

#include <new>

namespace {
const platform::Vec2 GRAVITY(0.0f, -500.0f);
const std::string WORLD_STEP_KEY = "TitleScene::adjustWorldSpeed";
constexpr int OPENING_Z_ORDER = 1;
} // namespace

TitleScene* TitleScene::create(TitleSceneData* data)
{
    auto* scene = new (std::nothrow) TitleScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithData(data));
}

TitleScene::~TitleScene()
{
    // The node's own teardown takes the listeners off the dispatcher.
    platform::safeRelease(contactListener);
    // The scene holds its own reference to each listener, apart from the dispatcher's, and may be
    // destroyed before either was removed by hand.
    platform::safeRelease(touchListener);
}

bool TitleScene::initWithData(TitleSceneData* data)
{
    if (!initWithPhysics(data)) {
        return false;
    }
    platform::PhysicsWorld* world = getPhysicsWorld();
    world->setGravity(GRAVITY);
    // With automatic stepping off, the world stands still until onEnterTransitionDidFinish
    // schedules adjustWorldSpeed.
    world->setAutoStep(false);
    // The paper is only a backdrop and may be missing; without an opening the scene cannot work,
    // so that fails the creation.
    if (GraphPaper* paper = GraphPaper::create(getContentSize(), GraphPaper::STANDARD)) {
        addChild(paper, 0);
    }
    opening = OpeningAnimation::create(getOpeningType());
    if (opening == nullptr) {
        return false;
    }
    addChild(opening, OPENING_Z_ORDER);
    return true;
}

void TitleScene::onEnter()
{
    PlinkoraScene::onEnter();
    // The title stays without music until a tap after the opening starts it in onScreenTouched.
    SoundManager::getInstance()->stopBGM();
}

void TitleScene::onEnterTransitionDidFinish()
{
    PlinkoraScene::onEnterTransitionDidFinish();
    // Loaded before the opening is scheduled, so the load does not fall within its animation.
    SpriteFrameManager::getInstance()->loadDeferredSpriteFrames();
    schedule([this](float dt) { adjustWorldSpeed(dt); }, WORLD_STEP_KEY);
    runAction(platform::Sequence::create(platform::DelayTime::create(OPENING_DELAY),
                                         platform::CallFunc::create([this] { startOpeningAnimation(); })));
}

void TitleScene::adjustWorldSpeed(float)
{
    // Each call advances the world by the same 1/60 second whatever time has passed. At 30 calls a
    // second the simulation runs at half speed, but its steps stay equal.
    getPhysicsWorld()->step(WORLD_STEP);
}

void TitleScene::startOpeningAnimation()
{
    opening->startAnimation();
    platform::EventDispatcher* dispatcher = getEventDispatcher();
    contactListener = platform::EventListenerPhysicsContact::create();
    contactListener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    // Retained because the pointer is kept as state: while it is set, the opening counts as
    // running.
    contactListener->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(contactListener, this);

    touchListener = platform::EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so other listeners can still receive them.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) {
        return onScreenTouched(touch, event);
    };
    touchListener->retain();
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener, this);
}

bool TitleScene::onContactBegin(platform::PhysicsContact& contact)
{
    // Contacts other than ball against ball are left to the physics and do not end the opening.
    // Returning true lets the collision go ahead.
    if (!PhysicsUtil::checkBodiesCategory(contact.getShapeA()->getBody(), contact.getShapeB()->getBody(),
                                          ContactCategories::Ball, ContactCategories::Ball, nullptr, nullptr)) {
        return true;
    }
    // Removed before anything else so that later contacts do not finish the opening again, and so
    // that the next tap counts as one after the opening.
    removeContactListener();
    const platform::Vec2 point = contact.getContactData()->points[0];
    // The cast carries the plain number from one enum to the other, so their values have to stay
    // matched.
    if (BallContactEffect* effect = BallContactEffect::create(static_cast<opening::Type>(getOpeningType()))) {
        effect->setPosition(point);
        addChild(effect, 0);
        effect->start();
    }
    opening->finishAnimation(point);
    return true;
}

bool TitleScene::onScreenTouched(platform::Touch*, platform::Event*)
{
    // A tap during the opening cuts it short and does nothing more; a further tap is needed to go
    // on. Every path returns false, so the listener does not claim the touch and each tap is
    // handled here once, as it begins.
    if (contactListener != nullptr) {
        removeContactListener();
        opening->cancelAnimation();
        return false;
    }
    SoundManager* sound = SoundManager::getInstance();
    // Several taps may pass here, and music already playing is not restarted.
    if (!sound->isBGMPlaying()) {
        sound->playBGM(Sound::BGM::MAIN);
    }
    const std::string stageId = UserDefaultUtil::getStringForKey(user_default::Key::URL_LAUNCH_STAGE_ID);
    if (stageId.empty()) {
        // Removed first so that another tap during the transition cannot start a second one. The
        // link path below keeps the listener, so taps are still heard after it.
        removeTouchListener();
        transitionLevelSelectScene();
        return false;
    }
    // The link is tried once; when it cannot be played the next tap leads on.
    triedToDownload = true;
    CraftUtil::tryToPlayCraftStageWithStageId(stageId, nullptr);
    return false;
}

void TitleScene::transitionLevelSelectScene()
{
    const stage::Index index(UserDataManager::getInstance()->getLatestArea(), 0);
    // The rectangle is static state of the transition, so it is set before the transition is made.
    // The scene's own bounding box makes the whole scene the card.
    TransitionCardTurnOver::setRect(getBoundingBox());
    LevelSelectScene* hub =
        LevelSelectScene::create(LevelSelectSceneData::create(Folder::BASIC, LevelSelect::AREA_SELECT, index));
    if (hub == nullptr) {
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        hub, zf::core::SceneTransitionData(TURN_OVER_SECONDS, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardTurnOver::create(duration, scene));
        }));
}

void TitleScene::onAndroidBackKeyTouched()
{
    // An open popup gets the key first; the scene's usual handling follows only when no popup took
    // it.
    if (!PopupManager::getInstance()->informAndroidBackKeyEvent()) {
        PlinkoraScene::onAndroidBackKeyTouched();
    }
}

void TitleScene::removeContactListener()
{
    // May be called again after removal. Both this and the tap handling rely on safeRelease
    // clearing the pointer.
    if (contactListener != nullptr) {
        getEventDispatcher()->removeEventListener(contactListener);
        platform::safeRelease(contactListener);
    }
}

void TitleScene::removeTouchListener()
{
    if (touchListener != nullptr) {
        getEventDispatcher()->removeEventListener(touchListener);
        platform::safeRelease(touchListener);
    }
}
