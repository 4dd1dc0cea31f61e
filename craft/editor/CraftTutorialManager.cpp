/*
 * Decides whether the first-use tutorial runs and places its hints over the current scene. A
 * stored setting says whether it is finished, while _currentType and _moveFinished hold the
 * progress in memory. The play scene's hints hang in a transparent layer laid over the level,
 * which is rebuilt for each hint. The steps run from the masked picker through the cursor and
 * target box to moveTutorialFinish(), which opens the way for the drawing hint and the end popup.
 * Hint nodes are retained here as well as by their parents, so take them down through the remove
 * methods or stopAnimation().
 */
#include "craft/editor/CraftTutorialManager.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "app/common/WindowUtil.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardTurnOver.h"
#include "core/PointUtils.h"
#include "core/scene/SceneManager.h"
#include "craft/editor/CraftTemplateSelectScene.h"
#include "craft/editor/CraftTemplateSelectSceneData.h"
#include "craft/editor/CraftTutorial.h"
#include "craft/editor/HandlingCraftPopup.h"
#include "craft/editor/StartCraftTutorialPopup.h"
#include "craft/service/StageCraftManager.h"
#include "game/scene/AbstractGameScene.h"
#include "game/system/Level.h"
#include "pen/PenFactory.h"
#include "pen/shop/Feather.h"
#include "platform/render/DrawNode.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/BezierTo.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/FadeIn.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/Place.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/transition/TransitionScene.h"
#include "player/data/UserDataManager.h"
#include "ui/LevelCard.h"

#include <memory>

using platform::Vec2;
using zf::core::PointUtils;

const std::map<craft::tutorial::Type, float> CraftTutorialManager::CURSOL_ROTATION {
    {craft::tutorial::SELECT_TEMPLATE, -45.0f}, {craft::tutorial::OPEN_SELECTOR, -45.0f},
    {craft::tutorial::TEST_PLAY, -30.0f},       {craft::tutorial::UNUSED, -30.0f},
    {craft::tutorial::ADD_OBJECT, -45.0f},      {craft::tutorial::MOVE_OBJECT, -45.0f},
};

namespace {

constexpr int HINT_Z_ORDER = 10;
// Lower than HINT_Z_ORDER so that the cursor is drawn over the target box in the shared layer.
constexpr int TARGET_Z_ORDER = 5;
constexpr float ADD_TARGET_SCALE = 0.75f;
constexpr float PICKER_TRANSITION_SECONDS = 0.6f;

// Holds the only manager. It is empty until getInstance() is first called and again after
// destroyInstance(), so a later call starts with fresh step state.
std::unique_ptr<CraftTutorialManager>& instance()
{
    static std::unique_ptr<CraftTutorialManager> manager;
    return manager;
}

// The result is still null when no scene is running, so callers that use it directly must check.
platform::Scene* sceneOrRunning(platform::Scene* scene)
{
    return scene != nullptr ? scene : platform::Director::getInstance()->getRunningScene();
}

// Forgets a remembered node after taking it out of the scene graph.
template <typename T>
void dropNode(T*& node)
{
    if (node != nullptr) {
        // Leaving the parent drops the parent's reference; the manager's own one keeps the node
        // alive until the release below.
        node->removeFromParent();
        platform::safeRelease(node);
    }
}

} // namespace

CraftTutorialManager* CraftTutorialManager::getInstance()
{
    if (!instance()) {
        instance().reset(new CraftTutorialManager());
    }
    return instance().get();
}

void CraftTutorialManager::destroyInstance()
{
    instance().reset();
}

CraftTutorialManager::~CraftTutorialManager()
{
    // This call and the next return early when there is no pen or no target box, so the cursor and
    // layer are also dropped on their own below.
    stopAnimation();
    removeObjectMoveArea();
    removeTutorialCursor();
    removeLevelLayer();
}

// Not a plain query: when the player already has a stage of their own, it stores the finished
// setting and sends the event. The setting is tested first, so once it is stored the stage list is
// no longer consulted, and it is read again at the end to return the new value.
bool CraftTutorialManager::isTutorialNeeded()
{
    if (!UserDefaultUtil::getBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED) &&
        !StageCraftManager::getInstance()->getStages(Folder::MYSTAGE).empty()) {
        tutorialFinish();
    }
    return !UserDefaultUtil::getBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED);
}

// Sends its event on each call and leaves hints and step state as they are; reset() clears those.
void CraftTutorialManager::tutorialFinish()
{
    AnalyticsUtil::sendEvent(analytics::event::craft::builder::TUTORIAL_FINISHED, "");
    UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
}

// Either choice leads to the template picker. The popup's callback captures this manager, which
// must therefore outlive the popup.
void CraftTutorialManager::openTutorialStartPopup(platform::Scene* scene)
{
    AnalyticsUtil::sendEvent(analytics::event::craft::builder::TUTORIAL_STARTED, "");
    StartCraftTutorialPopup* popup = StartCraftTutorialPopup::create([this](StartCraftTutorialPopup* sender,
                                                                            StartCraftTutorialPopup::Choice choice) {
        platform::Scene* running = platform::Director::getInstance()->getRunningScene();
        PopupManager::getInstance()->close(sender);
        // Finishing before the picker is made lets it open with no card masked.
        if (choice == StartCraftTutorialPopup::Deny) {
            tutorialFinish();
        }
        CraftTemplateSelectScene* picker = CraftTemplateSelectScene::create(CraftTemplateSelectSceneData::create());
        if (picker == nullptr) {
            return;
        }
        if (running != nullptr) {
            // The transition's create() takes only a duration and a scene, so its rectangle has to
            // be set beforehand.
            TransitionCardTurnOver::setRect(running->getBoundingBox());
        }
        zf::core::SceneManager::getInstance()->replaceScene(
            picker, zf::core::SceneTransitionData(PICKER_TRANSITION_SECONDS, [](float duration, platform::Scene* next) {
                return static_cast<platform::TransitionScene*>(TransitionCardTurnOver::create(duration, next));
            }));
    });
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, sceneOrRunning(scene));
    }
}

void CraftTutorialManager::showTutorialMask(platform::Node* cell, platform::Scene* scene)
{
    // Outside the tutorial every card can be chosen, so none is covered.
    if (cell == nullptr || !isTutorialNeeded()) {
        return;
    }
    // Relies on CraftTemplateTable tagging the cards of a page 0, 1, 2 and so on; a tag with no
    // card is skipped. Call this once per cell, as a second call would lay another cover over the
    // first.
    const int count = static_cast<int>(cell->getChildren().size());
    for (int tag = 0; tag < count; ++tag) {
        platform::Node* card = cell->getChildByTag(tag);
        if (card == nullptr) {
            continue;
        }
        if (tag == 0) {
            // The hint sits a quarter of the card's height below its position: for a card at y 300
            // and 200 high, at y 250.
            showTutorial(card->getPosition() - Vec2(0.0f, card->getContentSize().height / 4.0f),
                         craft::tutorial::SELECT_TEMPLATE, scene);
            continue;
        }
        // The cover and lock are only drawn. Refusing a tap on such a card is up to the screen,
        // which asks isRightStageTouched().
        if (platform::DrawNode* cover = platform::DrawNode::create()) {
            cover->drawSolidRect(Vec2::ZERO, Vec2(card->getContentSize().width, card->getContentSize().height),
                                 platform::Color4F(0.0f, 0.0f, 0.0f, 0.5f));
            card->addChild(cover);
        }
        if (platform::Sprite* lock = platform::Sprite::createWithSpriteFrameName("home_lock_icon_s.png")) {
            lock->setPosition(card->getContentSize().width / 2.0f, card->getContentSize().height / 2.0f);
            card->addChild(lock);
        }
    }
}

// Outside the tutorial the answer is true for whatever is passed, even null; during it, only a
// card tagged 0 passes.
bool CraftTutorialManager::isRightStageTouched(LevelCard* card)
{
    return !isTutorialNeeded() || (card != nullptr && card->getTag() == 0);
}

CraftTutorial* CraftTutorialManager::newCursor(craft::tutorial::Type type)
{
    // A type without an entry gets an unrotated cursor.
    const auto rotation = CURSOL_ROTATION.find(type);
    return CraftTutorial::create(rotation != CURSOL_ROTATION.end() ? rotation->second : 0.0f);
}

void CraftTutorialManager::showTutorial(const Vec2& position, craft::tutorial::Type type, platform::Scene* scene)
{
    if (!isTutorialNeeded()) {
        return;
    }
    // Keeps at most one cursor on screen, and takes the old one down even if the new one cannot be
    // made.
    removeTutorialCursor();
    platform::Scene* target = sceneOrRunning(scene);
    if (target == nullptr) {
        return;
    }
    CraftTutorial* cursor = newCursor(type);
    if (cursor == nullptr) {
        return;
    }
    // This hint is placed in level coordinates, so it needs a play scene and the level layer; the
    // other types go straight into the scene at the given position.
    if (type == craft::tutorial::OPEN_SELECTOR) {
        AbstractGameScene* play = playSceneOf(target);
        if (play == nullptr) {
            return;
        }
        makeLevelSize(play);
        cursor->setPosition(position + Vec2(20.0f, 20.0f));
        _levelLayer->addChild(cursor, HINT_Z_ORDER);
    } else {
        cursor->setPosition(position);
        target->addChild(cursor, HINT_Z_ORDER);
    }
    platform::assignRetained(_tutorialCursor, cursor);
    cursor->startCursorTouchAnimation();
}

// Shows the cursor dragging towards a target box, for adding an object or for moving one. The
// given position is a scene point in the move step but a level layer point in the add step.
void CraftTutorialManager::showMoveTutorial(const Vec2& position, craft::tutorial::Type type, platform::Scene* scene)
{
    if (!isTutorialNeeded()) {
        return;
    }
    // Once the move step is reached, later calls cannot go back: passing ADD_OBJECT then still
    // gives the move layout. Only reset() clears it.
    if (_currentType != type && _currentType != craft::tutorial::MOVE_OBJECT) {
        _currentType = type;
    }
    removeTutorialCursor();
    // Has to come before makeLevelSize(), since removing a box also removes the level layer.
    removeObjectMoveArea();
    AbstractGameScene* play = playSceneOf(sceneOrRunning(scene));
    if (play == nullptr) {
        return;
    }
    makeLevelSize(play);
    CraftTutorial* cursor = newCursor(type);
    platform::Sprite* box = platform::Sprite::createWithSpriteFrameName("tutorial_box.png");
    if (cursor == nullptr || box == nullptr) {
        return;
    }
    _levelLayer->addChild(cursor, HINT_Z_ORDER);
    platform::assignRetained(_tutorialCursor, cursor);
    if (_currentType == craft::tutorial::MOVE_OBJECT) {
        // Turns the scene point into a layer point: (500, 300) with the layer at (100, 50) becomes
        // (400, 250).
        cursor->setPosition(position - _levelLayer->getPosition());
        box->setPosition(
            PointUtils::pointToParent(box, _levelLayer, PointUtils::HPos::CENTER, PointUtils::VPos::BOTTOM));
    } else {
        box->setScale(ADD_TARGET_SCALE);
        cursor->setPosition(position);
        box->setPosition(_levelLayer->getContentSize().width / 2.0f, _levelLayer->getContentSize().height / 2.0f);
    }
    _levelLayer->addChild(box, TARGET_Z_ORDER);
    platform::assignRetained(_objectMoveArea, box);
    // Both positions are in the layer's space and must be set by now, because the drag vector is
    // their difference.
    cursor->startMoveAction(box->getPosition() - cursor->getPosition());
}

bool CraftTutorialManager::isPointMoved(const Vec2& point) const
{
    if (_objectMoveArea == nullptr || _levelLayer == nullptr) {
        return false;
    }
    // The box lives in the level layer, so the scene point is shifted by the layer's position
    // first. The bounding box takes the box's scale into account.
    return _objectMoveArea->getBoundingBox().containsPoint(point - _levelLayer->getPosition());
}

bool CraftTutorialManager::isPointMoved(platform::Node* node) const
{
    if (_objectMoveArea == nullptr || node == nullptr) {
        return false;
    }
    const Vec2 box = _objectMoveArea->getPosition();
    const platform::Size& boxSize = _objectMoveArea->getContentSize();
    const Vec2 at = node->getPosition();
    const platform::Size& size = node->getContentSize();
    // Both are taken as centred on their positions, and touching edges count as inside. For a box
    // at x 500 and 200 wide, a node 80 wide passes from x 440 to 560.
    return at.x - size.width / 2.0f >= box.x - boxSize.width / 2.0f &&
        at.x + size.width / 2.0f <= box.x + boxSize.width / 2.0f &&
        at.y - size.height / 2.0f >= box.y - boxSize.height / 2.0f &&
        at.y + size.height / 2.0f <= box.y + boxSize.height / 2.0f;
}

// Turns false again once the tutorial is finished, although _moveFinished stays set until reset().
bool CraftTutorialManager::isMoveTutorialFinished()
{
    return isTutorialNeeded() && _moveFinished;
}

void CraftTutorialManager::removeTutorialCursor()
{
    dropNode(_tutorialCursor);
}

void CraftTutorialManager::removeObjectMoveArea()
{
    // Without a box nothing is removed, so a cursor shown by showTutorial() and its layer survive
    // this call.
    if (_objectMoveArea == nullptr) {
        return;
    }
    removeTutorialCursor();
    dropNode(_objectMoveArea);
    removeLevelLayer();
}

void CraftTutorialManager::removeLevelLayer()
{
    dropNode(_levelLayer);
}

AbstractGameScene* CraftTutorialManager::playSceneOf(platform::Scene* scene)
{
    return dynamic_cast<AbstractGameScene*>(scene);
}

// Lays a transparent layer of the level's size over the play scene, so that hints can be placed in
// level coordinates. If the layer cannot be made, the previous one stays.
void CraftTutorialManager::makeLevelSize(AbstractGameScene* scene)
{
    const platform::Size level = WindowUtil::getLevelSize();
    platform::LayerColor* layer =
        platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), level.width, level.height);
    if (layer == nullptr) {
        return;
    }
    if (Level* stage = scene->getLevel()) {
        // Finds the level's lower left corner from its anchor. A level at (480, 320), 800 by 600
        // with a middle anchor, puts the layer at (80, 20).
        layer->setPosition(stage->getPosition() -
                           Vec2(stage->getContentSize().width * stage->getAnchorPoint().x,
                                stage->getContentSize().height * stage->getAnchorPoint().y));
    }
    scene->addChild(layer, HINT_Z_ORDER);
    // The old layer goes before the member is assigned; the other way round, this call would
    // remove the new one.
    removeLevelLayer();
    platform::assignRetained(_levelLayer, layer);
}

// Needs the move step done as well as the tutorial running. The pen is required, while the picture
// is optional and the animation starts without it.
void CraftTutorialManager::showPlayTutorial(platform::Scene* scene)
{
    if (!isTutorialNeeded() || !_moveFinished) {
        return;
    }
    AbstractGameScene* play = playSceneOf(sceneOrRunning(scene));
    if (play == nullptr) {
        return;
    }
    makeLevelSize(play);
    // A pen on trial takes precedence over the player's chosen one, so the hint draws with the pen
    // in use.
    const int penIndex = UserDefaultUtil::isOnTrialPen() ? UserDefaultUtil::getTrialPenIndex()
                                                         : UserDataManager::getInstance()->getPenIndex();
    Feather* feather = Feather::create(PenFactory::create(penIndex));
    platform::Sprite* picture = platform::Sprite::createWithSpriteFrameName("craft_tutorial.png");
    if (feather == nullptr || _levelLayer == nullptr) {
        return;
    }
    _levelLayer->addChild(feather);
    platform::assignRetained(_feather, feather);
    if (picture != nullptr) {
        picture->setPosition(_levelLayer->getContentSize().width / 2.0f,
                             _levelLayer->getContentSize().height / 2.0f - 50.0f);
        _levelLayer->addChild(picture);
        platform::assignRetained(_playImage, picture);
    }
    startAnimation();
}

// Needs _feather to be set. Two loops run on it at once, one rocking the pen and one carrying it
// along the path, and the positions are absolute in the level layer.
void CraftTutorialManager::startAnimation()
{
    using namespace platform;
    const Vec2 start(240.0f, 70.0f);
    _feather->setPosition(start);
    // The four turns add up to zero, so the rocking itself builds up no angle from round to round.
    _feather->runAction(
        RepeatForever::create(Sequence::create(RotateBy::create(0.2f, -10.0f), RotateBy::create(0.2f, 10.0f),
                                               RotateBy::create(0.2f, 10.0f), RotateBy::create(0.2f, -10.0f))));
    const BezierConfig cup {Vec2(450.0f, 190.0f), Vec2(710.0f, 190.0f), Vec2(910.0f, 300.0f)};
    // A round lasts three moves of 0.6 s plus the 0.5 s fade, 2.3 s in all. Place returns the
    // faded pen to the start unseen, and the instant FadeIn shows it again.
    _feather->runAction(RepeatForever::create(Sequence::create(
        FadeIn::create(0.0f), MoveTo::create(0.6f, Vec2(240.0f, 300.0f)), BezierTo::create(0.6f, cup),
        MoveTo::create(0.6f, Vec2(910.0f, 70.0f)), Spawn::create(FadeOut::create(0.5f), RotateTo::create(0.2f, -20.0f)),
        RotateTo::create(0.0f, 20.0f), Place::create(start))));
}

void CraftTutorialManager::stopAnimation()
{
    // The pen stands for the whole drawing hint: without it the picture and the level layer are
    // left alone, so a layer used by another hint stays.
    if (_feather == nullptr) {
        return;
    }
    _feather->stopAllActions();
    dropNode(_feather);
    dropNode(_playImage);
    removeLevelLayer();
}

void CraftTutorialManager::openTutorialEndPopup(platform::Scene* scene)
{
    // Tested before tutorialFinish(), which would turn the answer false. The tutorial then counts
    // as finished even if the popup cannot be made.
    if (!isMoveTutorialFinished()) {
        return;
    }
    tutorialFinish();
    if (HandlingCraftPopup* popup = HandlingCraftPopup::create(nullptr)) {
        PopupManager::getInstance()->open(popup, sceneOrRunning(scene));
    }
}

// Clears the progress and hints held in memory, for a new run through the steps. The stored
// setting is untouched, so a finished tutorial does not start again.
void CraftTutorialManager::reset()
{
    _moveFinished = false;
    stopAnimation();
    removeTutorialCursor();
    removeObjectMoveArea();
    _currentType = craft::tutorial::NONE;
}
