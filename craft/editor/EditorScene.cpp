/*
 * Runs the screen on which a stage is built, connecting the palette, the edit handle, the menu and
 * the mediator that lists the managed objects. Touches outside the open palette go to the edit
 * handle, whose callbacks come back here to copy or delete objects, and the remaining-objects node
 * follows the mediator's count. Leaving goes through isEdited and, if something changed, through a
 * popup, the save request and a refetch of the stage folder. Those answers can arrive after the
 * scene is gone, so their callbacks test _lifetime before they touch it.
 */
#include "craft/editor/EditorScene.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/SoundManager.h"
#include "app/common/WindowUtil.h"
#include "app/popup/ErrorPopup.h"
#include "app/popup/PopupManager.h"
#include "app/transition/TransitionCardContract.h"
#include "app/transition/TransitionCardTurnBack.h"
#include "core/PointUtils.h"
#include "core/scene/SceneManager.h"
#include "craft/editor/CraftMenuLayer.h"
#include "craft/editor/CraftRemainObjectNode.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/editor/EditHandle.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/editor/ObjectGenerator.h"
#include "craft/editor/StageMakeMediator.h"
#include "craft/editor/UnlockObjectUtils.h"
#include "craft/play/CraftGameScene.h"
#include "craft/play/CraftGameSceneData.h"
#include "craft/play/CraftObjectLockedPopup.h"
#include "craft/play/CraftSaveConfirmPopup.h"
#include "craft/play/CraftSaveRetryPopup.h"
#include "craft/play/LimitCreateStagePopup.h"
#include "craft/service/StageCraftManager.h"
#include "craft/service/api/ServiceCraftStageSaveResponse.h"
#include "game/scene/StageData.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "game/system/json/StageDocument.h"
#include "game/system/line/Spline.h"
#include "game/system/line/SplineAnchor.h"
#include "game/system/object/IObjectInfo.h"
#include "game/system/object/RotateFloor.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchAllAtOnce.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"
#include "platform/transition/TransitionCrossFade.h"
#include "select/LevelSelectScene.h"
#include "select/LevelSelectSceneData.h"
#include "ui/DustBox.h"
#include "ui/GraphPaper.h"
#include "ui/LevelCard.h"
#include "ui/loading/LoadingManager.h"

#include <algorithm>
#include <cmath>
#include <new>

using platform::Vec2;
using zf::core::PointUtils;

namespace {

// The analytics screen "Craft Editor".
constexpr auto CRAFT_EDITOR_SCREEN = analytics::screen::CRAFT_EDITOR;
// The hub mode the stage-creation-limit popup is opened with.
constexpr auto LIMIT_POPUP_MODE = static_cast<LevelSelect::Mode>(0);
// The palette entry the tutorial lets the player drop: genre 0's square box.
constexpr int TUTORIAL_ENTRY = 2;

object::Type kindOf(platform::Node* node)
{
    const auto* object = dynamic_cast<IObjectInfo*>(node);
    return object != nullptr ? object->getType() : object::Type(-1);
}

CraftTutorialManager* tutorial()
{
    return CraftTutorialManager::getInstance();
}

template <typename Transition>
zf::core::SceneTransitionData cardTransition(float seconds)
{
    return zf::core::SceneTransitionData(seconds, [](float duration, platform::Scene* scene) {
        return static_cast<platform::TransitionScene*>(Transition::create(duration, scene));
    });
}

} // namespace

EditorScene* EditorScene::create(EditorSceneData* data)
{
    auto* scene = new (std::nothrow) EditorScene();
    return platform::autoreleaseIfInitialized(scene, scene != nullptr && scene->initWithData(data));
}

EditorScene::~EditorScene()
{
    platform::safeRelease(_mediator);
}

// The cast holds because initWithData takes an EditorSceneData and passes that same object to
// initWithSceneData.
EditorSceneData* EditorScene::getData() const
{
    return static_cast<EditorSceneData*>(getSceneData());
}

CraftMenuLayer* EditorScene::getCraftMenuLayer() const
{
    return static_cast<CraftMenuLayer*>(getMenuLayer());
}

const stage::remote::Information& EditorScene::record() const
{
    return getData()->getStageData()->getRemoteInformation();
}

analytics::screen::Type EditorScene::getScreenType() const
{
    return CRAFT_EDITOR_SCREEN;
}

bool EditorScene::isTutorialRunning() const
{
    return tutorial()->isTutorialNeeded();
}

Vec2 EditorScene::toLevel(const Vec2& world) const
{
    return getLevel()->convertToNodeSpace(world);
}

// getCraftMenuLayer casts the menu layer without a check, so this must go on returning a
// CraftMenuLayer.
GameMenuLayer* EditorScene::createGameMenuLayer()
{
    return CraftMenuLayer::create(
        WindowUtil::getDiffSize().height,
        [this](GameMenuLayer* menu, GameMenuLayer::ButtonType button) { onMenuLayerButtonTouched(menu, button); });
}

// The order follows from what each step reads. The palette needs the available objects; the edit
// handle outlines whatever the mediator already holds, so the loaded stage is registered before
// it; and the remaining-objects node starts from the resulting count. A false from a step makes
// the whole creation fail, and the destructor then releases the mediator.
bool EditorScene::initWithData(EditorSceneData* data)
{
    if (data == nullptr || data->getStageData() == nullptr || !initWithSceneData(data)) {
        return false;
    }
    _mediator = StageMakeMediator::create();
    if (_mediator == nullptr) {
        return false;
    }
    _mediator->retain();
    _availableObjects = UnlockObjectUtils::getAvailableObjects();
    replaceGraphPaper(GraphPaper::create(getContentSize(), GraphPaper::EDITOR));

    CraftMenuLayer* menu = getCraftMenuLayer();
    menu->enablePlayButton();
    menu->setDuplicationButtonDownHandler([this](bool on) { onDuplicationButtonDown(on); });

    registerLoadedStage();
    if (!setUpSelector() || !setUpEditHandle()) {
        return false;
    }

    auto* listener = platform::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<platform::Touch*>& touches, platform::Event*) {
        onTouchesBegan(touches);
    };
    listener->onTouchesMoved = [this](const std::vector<platform::Touch*>& touches, platform::Event*) {
        onTouchesMoved(touches);
    };
    listener->onTouchesEnded = [this](const std::vector<platform::Touch*>& touches, platform::Event*) {
        onTouchesEnded(touches);
    };
    listener->onTouchesCancelled = [this](const std::vector<platform::Touch*>& touches, platform::Event*) {
        onTouchesCancelled(touches);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    _remainObjectNode = CraftRemainObjectNode::create(_mediator->getManagedObjectsCount());
    if (_remainObjectNode == nullptr) {
        return false;
    }
    _remainObjectNode->setPosition(PointUtils::pointToParent(_remainObjectNode, this, PointUtils::HPos::LEFT,
                                                             PointUtils::VPos::TOP, PointUtils::Margin(170.0f, 35.0f)));
    addChild(_remainObjectNode, REMAIN_Z_ORDER);
    updateRemainNodeVisible();
    return true;
}

void EditorScene::registerLoadedStage()
{
    // Registering changes no child list, but a copy keeps the walk independent of it.
    const platform::Vector<platform::Node*> children = getLevel()->getChildren();
    for (platform::Node* child : children) {
        // Walls belong to the stage but are neither managed nor counted; replaceWalls swaps them
        // as a set. A spline brings its anchors along as entries of their own, so one with three
        // anchors adds four to the count.
        const object::Type kind = kindOf(child);
        if (dynamic_cast<IObjectInfo*>(child) == nullptr || kind == object::WALL) {
            continue;
        }
        _mediator->addManagedObjects(child);
        if (auto* floor = dynamic_cast<RotateFloor*>(child)) {
            floor->disablePhisicsBody();
        }
        if (auto* spline = dynamic_cast<Spline*>(child)) {
            for (SplineAnchor* anchor : spline->getAnchorList()) {
                _mediator->addManagedObjects(anchor);
            }
        }
    }
}

bool EditorScene::setUpSelector()
{
    _objectSelector = ObjectSelector::create(_availableObjects);
    if (_objectSelector == nullptr) {
        return false;
    }
    Level* level = getLevel();
    _objectSelector->setPosition(
        PointUtils::pointToParent(_objectSelector, level, PointUtils::HPos::CENTER, PointUtils::VPos::OUTSIDE_BOTTOM));
    // updateRemainNodeVisible uses _remainObjectNode, which initWithData creates last, so nothing
    // may switch the palette on or off before that.
    _objectSelector->setEnabledChangedCallback([this](ObjectSelector*, bool) { updateRemainNodeVisible(); });
    level->addChild(_objectSelector, SELECTOR_Z_ORDER);
    ObjectSelector::EventListener* listener = ObjectSelector::EventListener::create();
    listener->addObjectCallback = [this](ObjectSelector*, const ObjectSelector::AddObjectInfomation& info) {
        onAddObject(info);
    };
    listener->touchObjectCallback = [this](ObjectSelector*, object::Type type) { onTouchObject(type); };
    // A finger that began on the open palette is kept from the edit handle by onTouchesBegan, so
    // it is handed over here and can then carry the dropped object.
    listener->transferTouchCallback = [this](ObjectSelector*, platform::Touch* touch) {
        _editHandle->addTouchInfomation(touch);
    };
    listener->enabledCallback = [this](ObjectSelector*, bool enabled) { onEnabledSelector(enabled); };
    _objectSelector->setEventListener(listener);
    return true;
}

bool EditorScene::setUpEditHandle()
{
    _editHandle = EditHandle::create(_mediator, [this](platform::Node* copy) { return onDuplicate(copy); });
    if (_editHandle == nullptr) {
        return false;
    }
    _editHandle->setPosition(
        PointUtils::pointToSibling(_editHandle, getLevel(), PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_editHandle, HANDLE_Z_ORDER);
    EditHandle::EventListener* listener = EditHandle::EventListener::create();
    listener->onObjectHandled = [this](platform::Node*) { onObjectHandled(); };
    listener->onObjectMoved = [this](platform::Node* node, const Vec2& point) {
        getCraftMenuLayer()->onObjectMoved(node, point);
    };
    listener->onObjectReleased = [this](platform::Node* node, const Vec2& point) {
        return onObjectReleased(node, point);
    };
    listener->onRemoveObject = [this](platform::Node* node) { onRemoveObject(node); };
    _editHandle->setEventListener(listener);
    return true;
}

void EditorScene::onEnterTransitionDidFinish()
{
    AbstractGameScene::onEnterTransitionDidFinish();
    tutorial()->openTutorialEndPopup(this);
    if (isTutorialRunning()) {
        tutorial()->showTutorial(_objectSelector->getButtonPosition(), craft::tutorial::OPEN_SELECTOR, this);
        // The menu stays disabled until onTouchesEnded finds the move step finished.
        getMenuLayer()->setEnabled(false);
    }
}

void EditorScene::onExitTransitionDidStart()
{
    // A declined save waits in an action before it changes the scene. Stopping it keeps that
    // change from firing once the editor is already leaving.
    stopAllActions();
    AbstractGameScene::onExitTransitionDidStart();
}

void EditorScene::updateRemainNodeVisible()
{
    _remainObjectNode->setVisible(_duplicationMode || _objectSelector->isEnabled());
}

void EditorScene::onDuplicationButtonDown(bool on)
{
    _duplicationMode = on;
    _editHandle->setDuplicationMode(on);
    updateRemainNodeVisible();
}

void EditorScene::onTouchesBegan(const std::vector<platform::Touch*>& touches)
{
    for (platform::Touch* touch : touches) {
        // A touch inside the open palette is left to the palette. Another one closes it before the
        // edit handle sees the finger, except in the tutorial, whose steps decide when the palette
        // is open.
        if (_objectSelector->isEnabled() && _objectSelector->isInSelector(toLevel(touch->getLocation()))) {
            continue;
        }
        if (!isTutorialRunning()) {
            _objectSelector->setEnabled(false);
            updateRemainNodeVisible();
        }
        _editHandle->onTouchBegin(touch);
    }
}

void EditorScene::onTouchesMoved(const std::vector<platform::Touch*>& touches)
{
    for (platform::Touch* touch : touches) {
        _editHandle->onTouchMoved(touch);
    }
}

void EditorScene::onTouchesEnded(const std::vector<platform::Touch*>& touches)
{
    for (platform::Touch* touch : touches) {
        // The tutorial check runs before the edit handle ends the touch, while the dropped box is
        // still in hand and can be taken back. In that case resetTutorial has already forgotten
        // the finger, and onTouchEnded ignores it.
        if (isTutorialRunning()) {
            checkAddObjectTutorial(touch->getLocation());
        }
        _editHandle->onTouchEnded(touch);
    }
    if (!tutorial()->isMoveTutorialFinished()) {
        return;
    }
    CraftMenuLayer* menu = getCraftMenuLayer();
    menu->setEnabled(true);
    if (platform::Node* play = menu->tutorial(CraftMenuLayer::PLAY)) {
        const Vec2 parentOrigin = play->getParent() != nullptr ? play->getParent()->getPosition() : Vec2::ZERO;
        tutorial()->showTutorial(play->getPosition() + Vec2(play->getContentSize().width / 2.0f, 0.0f) + parentOrigin +
                                     menu->getPosition(),
                                 craft::tutorial::TEST_PLAY, nullptr);
    }
}

// The edit handle must hear of cancelled fingers too, or it would go on counting them and refuse
// new ones. A cancelled touch is not judged as a tutorial drop.
void EditorScene::onTouchesCancelled(const std::vector<platform::Touch*>& touches)
{
    for (platform::Touch* touch : touches) {
        _editHandle->onTouchEnded(touch);
    }
}

// A drop in the right place moves on to the next hint. Another one deletes the box and opens the
// palette again; onRemoveObject brings the count back to zero, which onAddObject demands before it
// accepts a new tutorial drop.
void EditorScene::checkAddObjectTutorial(const Vec2& point)
{
    if (tutorial()->isAddTutorialFinished() || _mediator->getManagedObjectsCount() == 0) {
        return;
    }
    if (tutorial()->isPointMoved(point)) {
        tutorial()->showMoveTutorial(point, craft::tutorial::MOVE_OBJECT, nullptr);
        return;
    }
    _editHandle->resetTutorial();
    _objectSelector->setEnabled(true);
}

void EditorScene::onTouchObject(object::Type type)
{
    if (type == ObjectSelector::NO_KIND ||
        std::find(_availableObjects.begin(), _availableObjects.end(), type) != _availableObjects.end()) {
        return;
    }
    const int area = UnlockObjectUtils::getAreaCondition(type);
    if (area == 43 || area == UnlockObjectUtils::NO_CONDITION) {
        return;
    }
    // The condition counts areas from zero and the popup is given a number one higher, so a
    // condition of 4 is passed as 5.
    PopupManager::getInstance()->open(CraftObjectLockedPopup::create(area + 1), this);
}

void EditorScene::onEnabledSelector(bool enabled)
{
    if (enabled && isTutorialRunning() && _objectSelector->isEnabled()) {
        tutorial()->showMoveTutorial(_objectSelector->getTableCellPosition(), craft::tutorial::ADD_OBJECT, nullptr);
    }
}

// A palette drop and a copy both end here when the stage is full. The fingers are let go so that
// none of them goes on dragging after the refusal.
void EditorScene::refuseForLimit()
{
    PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::OBJECT_LIMIT, nullptr), this);
    _editHandle->onTouchFinished();
    _objectSelector->setEnabled(false);
    _objectSelector->switchingShowButtonWithAnimation(false);
}

// Walls are handled before the limit is tested because they are not counted, so they can be
// changed on a full stage. Each path that adds no object calls onTouchFinished, directly or
// through refuseForLimit, since the palette's finger may already be tracked and must not drag
// something else.
void EditorScene::onAddObject(const ObjectSelector::AddObjectInfomation& info)
{
    // The tutorial accepts a single object, and only from TUTORIAL_ENTRY.
    if (isTutorialRunning() && (info.index != TUTORIAL_ENTRY || _mediator->getManagedObjectsCount() != 0)) {
        _editHandle->onTouchFinished();
        return;
    }
    if (info.genre == craft::genre::WALLS) {
        replaceWalls(info.index);
        _editHandle->onTouchFinished();
        return;
    }
    if (_mediator->getManagedObjectsCount() >= StageMakeMediator::OBJECT_LIMIT) {
        refuseForLimit();
        return;
    }
    platform::Node* node = ObjectGenerator::create(info.genre, info.index);
    if (node == nullptr) {
        _editHandle->onTouchFinished();
        return;
    }
    const platform::Size& size = node->getContentSize();
    // The object starts small and grows to full scale: at 100 by 50 the factor is DROP_ICON_SIZE /
    // 100, so the longer side sets it. The size test keeps a zero side out of the division.
    if (kindOf(node) != object::SPLINE && size.width > 0.0f && size.height > 0.0f) {
        node->setScale(std::min(DROP_ICON_SIZE / size.width, DROP_ICON_SIZE / size.height));
    }
    node->setPosition(toLevel(Vec2(std::floor(info.position.x), std::floor(info.position.y))));
    node->runAction(platform::ScaleTo::create(GROW_SECONDS, 1.0f, 1.0f));
    addObject(node);
    // This works only after addObject, because the edit handle asks the mediator which object lies
    // under the point.
    _editHandle->searchHandlingObject(info.position);
    if (!isTutorialRunning()) {
        // addObject has closed the palette, and this opens it again once the object is let go. In
        // the tutorial checkAddObjectTutorial decides that instead.
        _pendingReleaseAction = [this] { _objectSelector->setEnabled(true); };
    }
}

void EditorScene::replaceWalls(int index)
{
    Level* level = getLevel();
    // Removing a wall changes the level's child list, so the loop walks a copy.
    const platform::Vector<platform::Node*> children = level->getChildren();
    for (platform::Node* child : children) {
        if (kindOf(child) == object::WALL) {
            child->removeFromParent();
        }
    }
    // The new walls go straight into the level, not through addObject, which would register, count
    // and outline them.
    for (platform::Node* wall : ObjectGenerator::generateWalls(index)) {
        level->addChild(wall);
    }
}

void EditorScene::addObject(platform::Node* node)
{
    if (node == nullptr) {
        return;
    }
    if (auto* floor = dynamic_cast<RotateFloor*>(node)) {
        floor->disablePhisicsBody();
    }
    // Anchors are registered on their own, as for a loaded stage, so the mediator finds and counts
    // them. onRemoveObject must take out the same set, or the count would drift.
    if (auto* spline = dynamic_cast<Spline*>(node)) {
        for (SplineAnchor* anchor : spline->getAnchorList()) {
            _mediator->addManagedObjects(anchor);
        }
    }
    _editHandle->showObjectOutLine(node);
    _mediator->addManagedObjects(node);
    getLevel()->addChild(node);
    _remainObjectNode->update(_mediator->getManagedObjectsCount());
    _objectSelector->setEnabled(false);
}

// A false makes the edit handle let go of the touched object as well, so on a full stage
// duplication mode does not move the original either.
bool EditorScene::onDuplicate(platform::Node* copy)
{
    if (_mediator->getManagedObjectsCount() >= StageMakeMediator::OBJECT_LIMIT) {
        refuseForLimit();
        return false;
    }
    addObject(copy);
    return true;
}

void EditorScene::onObjectHandled()
{
    if (_objectSelector->isEnabled()) {
        _objectSelector->setEnabled(false);
    }
    updateRemainNodeVisible();
    _objectSelector->switchingShowButtonWithAnimation(false);
}

// The edit handle can report one drop twice, and with nothing in hand, so node may be null and the
// pending action must run only once. It is moved out and cleared before it is called, so the
// second report finds none.
bool EditorScene::onObjectReleased(platform::Node* node, const Vec2& point)
{
    if (!isTutorialRunning()) {
        _objectSelector->switchingShowButtonWithAnimation(true);
        if (_pendingReleaseAction) {
            const std::function<void()> action = std::move(_pendingReleaseAction);
            _pendingReleaseAction = nullptr;
            action();
        }
    }
    return getCraftMenuLayer()->onObjectReleased(node, point);
}

void EditorScene::onRemoveObject(platform::Node* node)
{
    const object::Type kind = kindOf(node);
    // Balls and anchors cannot be deleted: they leave the hand but remain in the stage. Anchors go
    // only together with their spline, in the block below. A null node, as resetTutorial may
    // cause, ends here too.
    if (dynamic_cast<IObjectInfo*>(node) == nullptr || kind == object::BLUE_BALL || kind == object::PINK_BALL ||
        kind == object::SPLINE_ANCHOR) {
        return;
    }
    if (auto* spline = dynamic_cast<Spline*>(node)) {
        for (SplineAnchor* anchor : spline->getAnchorList()) {
            _mediator->removeManagedObjects(anchor);
        }
    }
    _mediator->removeManagedObjects(node);
    // The edit handle still holds the object at this point, so checkOutOfFrame judges the one
    // being removed. Outside the frame it disappears at once; otherwise it is seen flying into the
    // dust box.
    if (_editHandle->checkOutOfFrame() || isTutorialRunning()) {
        node->removeFromParent();
    } else {
        flyIntoDustBox(node);
    }
    _remainObjectNode->update(_mediator->getManagedObjectsCount());
}

void EditorScene::flyIntoDustBox(platform::Node* node)
{
    // The flight runs beside the level, at its depth, so the stage no longer holds the object.
    DustBox* dustBox = getCraftMenuLayer()->getDustBox();
    const Vec2 target = convertToNodeSpace(dustBox->getParent()->convertToWorldSpace(
        dustBox->getPosition() +
        Vec2(dustBox->getContentSize().width / 2.0f, dustBox->getContentSize().height / 2.0f)));
    platform::Node* parent = node->getParent();
    // The position has to be converted before the node leaves its parent, since the conversion
    // goes through that parent.
    const Vec2 here =
        parent != nullptr ? convertToNodeSpace(parent->convertToWorldSpace(node->getPosition())) : node->getPosition();
    Level* level = getLevel();
    // This reference keeps the node alive between leaving the level and joining the scene, and is
    // given back once the scene holds it.
    node->retain();
    node->removeFromParentAndCleanup(true);
    node->setPosition(here);
    // Outside the level the node loses the level's scale, so it is multiplied in: 1.5 in a level
    // scaled to 0.8 becomes 1.2 and looks the same size.
    node->setScale(node->getScaleX() * level->getScaleX(), node->getScaleY() * level->getScaleY());
    addChild(node, level->getLocalZOrder());
    node->release();
    node->runAction(
        platform::Sequence::create(platform::Spawn::create(platform::MoveBy::create(DUST_SECONDS, target - here),
                                                           platform::ScaleTo::create(DUST_SECONDS, 0.0f)),
                                   platform::RemoveSelf::create()));
}

// The flag is needed beside the comparison: startTestPlay puts the edited layout into the record
// it passes on, so comparing the level with that record would find no difference.
bool EditorScene::isEdited()
{
    return getData()->isEdited() ||
        !StageDocument::sameContent(LevelLoader::getInstance()->getJson(getLevel()), record().structure);
}

void EditorScene::onMenuLayerButtonTouched(GameMenuLayer*, GameMenuLayer::ButtonType button)
{
    // The back key passes the loading overlay: a save in flight decides where the editor goes.
    if (_saving) {
        return;
    }
    if (button == GameMenuLayer::BACK) {
        if (isTutorialRunning()) {
            return;
        }
        if (isEdited()) {
            displaySavePopup(false);
        } else {
            replaceLevelSelectScene(record().stageId);
        }
        return;
    }
    if (button == CraftMenuLayer::PLAY) {
        startTestPlay();
    }
}

void EditorScene::startTestPlay()
{
    tutorial()->removeTutorialCursor();
    const bool edited = isEdited();
    // Test play gets a copy with the present layout, so the editor's own record keeps the one that
    // isEdited compares with.
    stage::remote::Information copy = record();
    if (edited) {
        copy.structure = LevelLoader::getInstance()->getJson(getLevel());
    }
    const stage::Index& index = getData()->getStageData()->getIndex();
    // The stage number counts row by row: if a row held 5 stages, area 2 and stage 3 would give
    // 13.
    StageData* stage = StageData::create(copy, index.area * StageData::STAGES_PER_ROW + index.stage);
    CraftGameSceneData* data = stage != nullptr
        ? CraftGameSceneData::create(stage, Folder::MYSTAGE, craft::source::TEST_PLAY, false)
        : nullptr;
    if (data == nullptr) {
        return;
    }
    data->setEdited(edited);
    CraftGameScene* play = CraftGameScene::create(data);
    if (play == nullptr) {
        return;
    }
    SoundManager::getInstance()->playSE(Sound::SE::TRANSITION);
    zf::core::SceneManager::getInstance()->replaceScene(
        play, zf::core::SceneTransitionData(zf::core::SceneTransitionData::CrossFade, PLAY_TRANSITION_SECONDS));
}

// The layout is written into the scene data before the popup opens, and saveStage sends that text,
// so what is saved is what the popup was given. A retry comes through here again and reads the
// level afresh.
void EditorScene::displaySavePopup(bool retry)
{
    const std::string json = LevelLoader::getInstance()->getJson(getLevel());
    getData()->setStageJson(json);
    // The popup's answer may come after the scene is gone. Closing the popup does not need the
    // scene and is done first; the rest waits for the test of this pointer.
    const std::weak_ptr<int> alive = _lifetime;
    auto onChoice = [this, alive](CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice) {
        PopupManager::getInstance()->close(popup);
        if (alive.expired()) {
            return;
        }
        if (choice == CraftConfirmPopup::ALLOW) {
            // This callback uses the scene without a test of its own. That holds because
            // onSaveAnswered calls it only after checking the lifetime.
            saveStage(stage::remote::PRIVATE, [this](const std::string& stageId) {
                if (!stageId.empty()) {
                    AnalyticsUtil::sendEvent(analytics::event::craft::builder::UPDATED, stageId);
                }
                replaceLevelSelectScene(stageId);
            });
            return;
        }
        // Declining leaves without saving, after a short wait. The record's id is passed on as it
        // is, and an empty one makes replaceLevelSelectScene open the hub at its default place.
        runAction(platform::Sequence::create(
            platform::DelayTime::create(DENY_DELAY),
            platform::CallFunc::create([this] { replaceLevelSelectScene(record().stageId); })));
    };
    CraftConfirmPopup* popup = retry ? static_cast<CraftConfirmPopup*>(CraftSaveRetryPopup::create(json, onChoice))
                                     : CraftSaveConfirmPopup::create(json, onChoice);
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, this);
    }
}

// From here until an answer is handled _saving blocks the menu, so the stage cannot be sent twice
// at once or left halfway. The record's id goes with the request.
void EditorScene::saveStage(stage::remote::Status status, const std::function<void(const std::string&)>& saved)
{
    _saving = true;
    LoadingManager::getInstance()->startLoading();
    const std::weak_ptr<int> alive = _lifetime;
    StageCraftManager::getInstance()->saveRemoteData(
        getData()->getStageJson(), status, record().stageId,
        [this, alive, saved](craft::ValidationResult result, ServiceCraftStageSaveResponse* response) {
            if (!alive.expired()) {
                onSaveAnswered(StageCraftManager::isRequestSuccess(result),
                               response != nullptr ? response->getStageId() : std::string(), saved);
            }
        });
}

void EditorScene::onSaveAnswered(bool success, const std::string& stageId,
                                 const std::function<void(const std::string&)>& saved)
{
    LoadingManager* loading = LoadingManager::getInstance();
    if (!success) {
        // An outcome that keeps the player here must clear _saving, or the menu would stay
        // blocked.
        _saving = false;
        loading->stopLoading();
        displaySavePopup(true);
        return;
    }
    if (stageId.empty()) {
        // Nothing was stored: the editor stays open on the stage, and leaving asks again.
        _saving = false;
        loading->stopLoading();
        const std::weak_ptr<int> alive = _lifetime;
        PopupManager::getInstance()->open(
            LimitCreateStagePopup::create(LIMIT_POPUP_MODE,
                                          [this, alive](LimitCreateStagePopup::ActionType) {
                                              if (!alive.expired()) {
                                                  getData()->setEdited(true);
                                              }
                                          }),
            this);
        return;
    }
    // The stage is stored: the record takes its id at once, so no later save makes a copy.
    getData()->setStoredStage(stageId, getData()->getStageJson());
    const std::weak_ptr<int> alive = _lifetime;
    // _saving stays true during this second request, so the back key cannot open the hub before
    // the folder is fetched again.
    StageCraftManager::getInstance()->getRemoteStages(
        Folder::MYSTAGE, [this, alive, saved, stageId](craft::ValidationResult result) {
            // The overlay does not belong to this scene, so it is taken down before the lifetime
            // test, even when the editor is gone.
            LoadingManager::getInstance()->stopLoading();
            if (alive.expired()) {
                return;
            }
            _saving = false;
            if (!StageCraftManager::isRequestSuccess(result)) {
                // The hub would show a stale folder: the player stays here, the stage is stored.
                PopupManager::getInstance()->open(ErrorPopup::create(ErrorPopup::NETWORK, nullptr), this);
                return;
            }
            if (saved) {
                saved(stageId);
            }
        });
}

// With an id the hub opens at the stage's own index, and the transition is given the level and the
// played stage's card. Without one there is no card to aim at, so the hub opens at (0, 0) with the
// turning transition. If the hub cannot be created, the editor stays.
void EditorScene::replaceLevelSelectScene(const std::string& stageId)
{
    const bool stored = !stageId.empty();
    const stage::Index index = stored ? getData()->getStageData()->getIndex() : stage::Index(0, 0);
    LevelSelectScene* hub =
        LevelSelectScene::create(LevelSelectSceneData::create(Folder::MYSTAGE, LevelSelect::STAGE_SELECT, index));
    if (hub == nullptr) {
        return;
    }
    if (stored) {
        getMenuLayer()->setVisible(false);
        TransitionCardContract::setInfo(getLevel(), hub->getPlayedStageCard(), true);
        zf::core::SceneManager::getInstance()->replaceScene(hub,
                                                            cardTransition<TransitionCardContract>(CONTRACT_SECONDS));
        return;
    }
    zf::core::SceneManager::getInstance()->replaceScene(hub, cardTransition<TransitionCardTurnBack>(TURN_BACK_SECONDS));
}
