/*
 * Runs one play of a stage from scene set-up to the change to a result scene. Initialisation
 * builds the paper, level and menu; once the scene has appeared, the world is stepped every frame
 * and either an interstitial or the opening begins. Level events and menu buttons arrive through
 * lambdas that call virtuals, so subclasses decide what they mean. finish stops the world and
 * leads through ripple, delay and end of recording to its callback. Recording runs alongside: it
 * pauses until the first line is drawn, and its late answers are checked against a shared alive
 * flag.
 */
#include "game/scene/AbstractGameScene.h"

#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardNone.h"
#include "core/PointUtils.h"
#include "core/scene/SceneManager.h"
#include "game/area/AreaSelector.h"
#include "game/scene/AbstractGameSceneData.h"
#include "game/scene/ImageUtil.h"
#include "game/scene/result/AbstractGameResultScene.h"
#include "game/scene/result/CoinBonus.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/json/LevelLoader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "player/data/UserDataManager.h"
#include "service/ads/AdManager.h"
#include "service/ads/InterstitialAdProcedure.h"
#include "service/video/EveryplayManager.h"
#include "ui/GraphPaper.h"

#include <vector>

using zf::core::PointUtils;

const platform::Color3B AbstractGameScene::CLEAR_COLOR {255, 222, 0};

namespace {

constexpr float RIPPLED_LOGO_SCALE = 0.8f;
constexpr float RIPPLED_LOGO_MARGIN = 51.0f;

// Takes the parent as an argument, so it works before addChild. Both nodes need their final
// content size by then.
void centreInParent(platform::Node* node, platform::Node* parent)
{
    node->setPosition(PointUtils::pointToParent(node, parent, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
}

} // namespace

// The flag is cleared first. Recorder callbacks hold their own reference to it, so they can still
// read it after the scene's memory is gone.
AbstractGameScene::~AbstractGameScene()
{
    *_alive = false;
    platform::safeRelease(_data);
}

bool AbstractGameScene::initWithSceneData(AbstractGameSceneData* data)
{
    // The base call creates the physics world that is configured below, so it has to come first.
    // Any false from here on means that the scene must not be used.
    if (data == nullptr || !PlinkoraScene::initWithPhysics(data)) {
        return false;
    }
    platform::assignRetained(_data, data);
    platform::PhysicsWorld* world = getPhysicsWorld();
    world->setGravity(GRAVITY);
    // Automatic stepping is off because update does the stepping; with both, the world would
    // advance twice.
    world->setAutoStep(false);
    if (UserDefaultUtil::getBoolForKey(user_default::Key::UNLOCK_MASK)) {
        world->setDebugDrawMask(platform::PhysicsWorld::DEBUGDRAW_ALL);
    }

    _graphPaper = GraphPaper::create(getContentSize());
    if (_graphPaper == nullptr) {
        return false;
    }
    addChild(_graphPaper, GRAPH_PAPER_Z_ORDER);

    // Stage JSON in the scene data takes precedence; the area and index are used only when it is
    // empty.
    _level = !data->getStageJson().empty() ? LevelLoader::getInstance()->getLevel(data->getStageJson(), false)
                                           : AreaSelector::getStageInArea(data->getStageInformation());
    if (_level == nullptr) {
        // A story stage whose builder is not written is no play at all.
        return false;
    }
    centreInParent(_level, this);
    addChild(_level, LEVEL_Z_ORDER);

    // The lambdas capture the bare scene pointer and call virtuals, so a subclass's overrides
    // receive the level's events.
    Level::EventListener* listener = Level::EventListener::create();
    listener->onOpeningDidFinish = [this] { onOpeningDidFinish(); };
    listener->onFirstLineDrawingBegan = [this] { onFirstLineDrawingBegan(); };
    listener->onLevelStarted = [this] { onLevelStarted(); };
    listener->onLevelFinished = [this](bool cleared) { onLevelFinished(cleared); };
    _level->setEventListener(listener);

    _menuLayer = createGameMenuLayer();
    if (_menuLayer == nullptr) {
        return false;
    }
    centreInParent(_menuLayer, this);
    _menuLayer->enable(GameMenuLayer::GIVE_UP);
    addChild(_menuLayer, MENU_Z_ORDER);
    return true;
}

void AbstractGameScene::replaceGraphPaper(GraphPaper* paper)
{
    if (paper == nullptr) {
        return;
    }
    if (_graphPaper != nullptr) {
        _graphPaper->removeFromParent();
    }
    _graphPaper = paper;
    addChild(_graphPaper, GRAPH_PAPER_Z_ORDER);
}

// On a retry that may show an interstitial, the method returns without startOpening, and the ad
// handler of this class does not call it either. The world is already being stepped while the ad
// is up. In all other cases the next interstitial is preloaded and the opening starts.
void AbstractGameScene::onEnterTransitionDidFinish()
{
    PlinkoraScene::onEnterTransitionDidFinish();
    UserDefaultUtil::incrementPlayCountForInterstitialAd();
    startStepping();
    if (_data->isRetry()) {
        AdManager::getInstance()->preloadVideo();
        if (canShowInterstitial()) {
            showInterstitial();
            return;
        }
    }
    AdManager::getInstance()->preloadInterstitial();
    startOpening();
}

// One step a frame, with no catching up: at 30 frames a second the world advances only half a
// second per second. In return, each step has the same length.
void AbstractGameScene::update(float)
{
    getPhysicsWorld()->step(FIXED_STEP);
}

// The flag keeps scheduling and unscheduling paired, so a repeated start or stop does nothing.
void AbstractGameScene::startStepping()
{
    if (!_stepping) {
        _stepping = true;
        scheduleUpdate();
    }
}

void AbstractGameScene::stopStepping()
{
    if (_stepping) {
        _stepping = false;
        unscheduleUpdate();
    }
}

// An open popup gets the key first; only when none takes it does the key count as the menu's back
// button.
void AbstractGameScene::onAndroidBackKeyTouched()
{
    if (PopupManager::getInstance()->informAndroidBackKeyEvent()) {
        return;
    }
    onMenuLayerButtonTouched(_menuLayer, GameMenuLayer::BACK);
}

void AbstractGameScene::doGameOver()
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    // A recording that is still paused, as it is before the first line, is resumed so that it
    // includes the game over.
    if (recorder->isAutoRecordingEnabled() && recorder->isPaused()) {
        resumeRecording();
    }
    // Works on a local copy of the list, so changes the level makes to its own list while balls
    // die do not disturb the loops. The blue ball goes first, as its death is the one reported
    // through gameOver.
    const std::vector<Ball*> balls = _level->getBalls();
    for (Ball* ball : balls) {
        if (ball->getBallType() == Ball::BLUE) {
            _level->gameOver(ball);
        }
    }
    for (Ball* ball : balls) {
        if (ball->getBallType() == Ball::PINK) {
            ball->die();
        }
    }
    _menuLayer->disable(GameMenuLayer::GIVE_UP);
}

// The world stops before the ripple starts, so nothing moves or collides behind it. The callback
// comes after 2 seconds of ripple, a delay of 0.05 and the end of any automatic recording.
void AbstractGameScene::finish(bool cleared, const std::function<void(bool)>& callback)
{
    stopStepping();
    _level->removeTutorial();
    platform::Color3B colour = CLEAR_COLOR;
    if (!cleared) {
        Ball* died = _level->getDiedBall();
        // A failure takes the colour of the ball that died, or blue when the level names none.
        colour = died != nullptr ? died->getColor() : Ball::BLUE_COLOR;
    }
    _level->rippleStart(RIPPLE_DURATION, colour, createRippledNode(), [this, cleared, callback](RippleEffect*) {
        runAction(platform::Sequence::create(platform::DelayTime::create(RESULT_DELAY),
                                             platform::CallFunc::create([this, cleared, callback] {
                                                 stopRecording([cleared, callback] {
                                                     if (callback) {
                                                         callback(cleared);
                                                     }
                                                 });
                                             })));
    });
}

// The size must be set before the logo is placed, because the position is worked out from it; the
// same goes for the logo's scale. Without the logo's sprite frame the node is returned empty.
platform::Node* AbstractGameScene::createRippledNode() const
{
    platform::Node* node = platform::Node::create();
    node->setContentSize(_level->getContentSize());
    if (platform::Sprite* logo = platform::Sprite::createWithSpriteFrameName("title_logo.png")) {
        logo->setScale(RIPPLED_LOGO_SCALE);
        logo->setPosition(PointUtils::pointToParent(logo, node, PointUtils::HPos::CENTER, PointUtils::VPos::TOP,
                                                    PointUtils::Margin(RIPPLED_LOGO_MARGIN)));
        node->addChild(logo);
    }
    return node;
}

void AbstractGameScene::goResult(AbstractGameResultScene* resultScene)
{
    if (resultScene == nullptr) {
        return;
    }
    // A menu in header mode stays visible through the change of scene.
    if (!_menuLayer->isHeaderMode()) {
        _menuLayer->setVisible(false);
    }
    zf::core::SceneManager::getInstance()->replaceScene(
        resultScene, zf::core::SceneTransitionData(0.0f, [](float duration, platform::Scene* scene) {
            return static_cast<platform::TransitionScene*>(TransitionCardNone::create(duration, scene));
        }));
}

// Saving ends in a later callback, so the scene retains itself until then. The release is the last
// statement because it may destroy the scene, and the pair balances only if the save callback runs
// exactly once.
void AbstractGameScene::goResultAfterClearImage(const std::function<AbstractGameResultScene*()>& makeResult)
{
    retain();
    ImageUtil::saveStageClearShareImage(
        _level, _graphPaper->getType(), [this, makeResult](platform::RenderTexture*, const std::string&) {
            // The render texture goes when this callback returns: the result's pictures are made
            // after it, not beside it.
            platform::Director::getInstance()->getScheduler()->performFunctionInEngineThread([this, makeResult] {
                goResult(makeResult());
                release();
            });
        });
}

GameMenuLayer* AbstractGameScene::createGameMenuLayer()
{
    return GameMenuLayer::create(
        WindowUtil::getDiffSize().height,
        [this](GameMenuLayer* menu, GameMenuLayer::ButtonType button) { onMenuLayerButtonTouched(menu, button); });
}

void AbstractGameScene::onFirstLineDrawingBegan()
{
    if (_coins.box != nullptr) {
        _coins.box->setVisible(false);
    }
    if (_coins.shower != nullptr) {
        _coins.shower->setVisible(false);
    }
    _firstLineBegan = true;
    resumeRecording();
}

void AbstractGameScene::startOpening()
{
    startRecording();
}

bool AbstractGameScene::canShowInterstitial()
{
    return _data->isRetry() && InterstitialAdProcedure::canShowInterstitial(ad::PLAY);
}

// The new paper is made before the old one is removed, so a failure leaves the current paper in
// place.
bool AbstractGameScene::replaceGraphPaper(int type)
{
    GraphPaper* paper = GraphPaper::create(getContentSize(), static_cast<GraphPaper::Type>(type));
    if (paper == nullptr) {
        return false;
    }
    if (_graphPaper != nullptr) {
        _graphPaper->removeFromParent();
    }
    _graphPaper = paper;
    addChild(_graphPaper, GRAPH_PAPER_Z_ORDER);
    return true;
}

void AbstractGameScene::showInterstitial()
{
    InterstitialAdProcedure::showInterstitial(
        this, ad::PLAY, [this](platform::Node* node, bool shown) { onInterstitialAdFinished(node, shown); });
}

void AbstractGameScene::onInterstitialAdFinished(platform::Node* node, bool shown)
{
    if (!shown || dynamic_cast<AbstractGameScene*>(node) == nullptr) {
        return;
    }
    const int coins = CoinBonus::coinsOf(CoinBonus::randomCoinAmount());
    UserDataManager* data = UserDataManager::getInstance();
    // The animation needs the balance from before the bonus: with 100 coins and a bonus of 10 it
    // starts at 100. Calling addCoin first would make it start at 110.
    showCoinAnimation(data->getCoin(), coins, nullptr);
    data->addCoin(coins);
    data->saveUserData();
}

void AbstractGameScene::showCoinAnimation(int from, int amount,
                                          const std::function<void(SlideInCoinBoxLayer*)>& callback)
{
    CoinBonus::showCoinAnimation(this, _coins, from, amount, callback);
}

bool AbstractGameScene::canStartAutoRecording() const
{
    EveryplayManager* recorder = EveryplayManager::getInstance();
    return !recorder->isManualRecording() && recorder->isAutoRecordingEnabled();
}

// After a successful start the recorder runs for 0.15 seconds and is then paused until the first
// line. After a failed start it is stopped, and the start is tried again for as long as stopping
// succeeds and the play is not finished.
void AbstractGameScene::startRecording()
{
    if (!canStartAutoRecording()) {
        return;
    }
    EveryplayManager::getInstance()->startAutoRecording([this, alive = _alive](bool started) {
        if (!*alive) {
            return;
        }
        if (started) {
            runAction(platform::Sequence::create(platform::DelayTime::create(RECORDING_PAUSE_DELAY),
                                                 platform::CallFunc::create([this] {
                                                     if (!_firstLineBegan) {
                                                         pauseRecording();
                                                     }
                                                 })));
            return;
        }
        EveryplayManager::getInstance()->stopRecording([this, alive](bool stopped) {
            // The flag is tested first because isFinished already needs a living scene.
            if (*alive && stopped && !isFinished()) {
                startRecording();
            }
        });
    });
}

// Acts only on an automatic recording, so one the player started by hand is left running; resuming
// and stopping follow the same rule.
void AbstractGameScene::pauseRecording()
{
    if (EveryplayManager::getInstance()->isAutoRecording()) {
        EveryplayManager::getInstance()->pauseRecording();
    }
}

void AbstractGameScene::resumeRecording()
{
    if (EveryplayManager::getInstance()->isAutoRecording()) {
        EveryplayManager::getInstance()->resumeRecording();
    }
}

// Without an automatic recording the callback runs at once, inside this call; otherwise it runs
// when the recorder answers. The recorder's result is ignored, so a failed stop does not hold up
// the result scene, but the callback is dropped if the scene has gone.
void AbstractGameScene::stopRecording(const std::function<void()>& callback)
{
    if (!EveryplayManager::getInstance()->isAutoRecording()) {
        if (callback) {
            callback();
        }
        return;
    }
    EveryplayManager::getInstance()->stopRecording([callback, alive = _alive](bool) {
        if (*alive && callback) {
            callback();
        }
    });
}
