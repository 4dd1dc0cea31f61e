/*
 * Turns one finger's touches into lines. A touch inside the view claims the drawing and creates a
 * UserLine child; updateLine then feeds it the samples that canRenderLine finds unblocked, and
 * lifting or cancelling runs finishDrawing before the owner is told. _touchId says whether a
 * drawing is in progress, while _started says whether _lastPoint belongs to the current line.
 * Blocking needs a scene with a physics world; without one nothing counts as blocked.
 */
#include "game/system/line/UserLineView.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/WindowUtil.h"
#include "game/system/PhysicsWorldHack.h"
#include "game/system/VectorUtil.h"
#include "game/system/line/UserLine.h"
#include "game/system/line/UserLinePrimitives.h"
#include "pen/PenFactory.h"
#include "pen/shop/ActiveFeather.h"
#include "platform/base/Rect.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/render/DrawNode.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "player/data/UserDataManager.h"

#include <new>
#include <utility>

UserLineView::EventListener* UserLineView::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    if (listener != nullptr) {
        listener->autorelease();
    }
    return listener;
}

UserLineView* UserLineView::create(EventListener* listener)
{
    auto* view = new (std::nothrow) UserLineView();
    if (view != nullptr && view->initWithListener(listener)) {
        view->autorelease();
        return view;
    }
    // Deleting also undoes a half-finished init: the destructor unloads the pen sprites if they
    // were already added.
    delete view;
    return nullptr;
}

bool UserLineView::initWithListener(EventListener* listener)
{
    if (!Node::init()) {
        return false;
    }
    platform::assignRetained(_listener, listener);
    setContentSize(WindowUtil::getLevelSize());

    _touchListener = platform::EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](platform::Touch* touch, platform::Event*) { return onTouchBegan(touch); };
    _touchListener->onTouchMoved = [this](platform::Touch* touch, platform::Event*) { onTouchMoved(touch); };
    _touchListener->onTouchEnded = [this](platform::Touch* touch, platform::Event*) { onTouchEnded(touch); };
    _touchListener->onTouchCancelled = [this](platform::Touch* touch, platform::Event*) { onTouchCancelled(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);

    _guide = platform::DrawNode::create();
    _guide->setGlobalZOrder(OVERLAY_GLOBAL_Z);
    addChild(_guide);

    // The pen the player used last.
    const Pen pen = PenFactory::create(UserDataManager::getInstance()->getPenIndex());
    // Remembered because setPen can change the feather's pen, while the destructor has to unload
    // the category loaded here.
    _loadedPenCategory = pen.getCategory();
    SpriteFrameManager::getInstance()->addPenSpriteFrames(_loadedPenCategory);
    _feather = ActiveFeather::create(pen);
    if (_feather == nullptr) {
        return false;
    }
    _feather->setGlobalZOrder(OVERLAY_GLOBAL_Z);
    addChild(_feather);
    return true;
}

UserLineView::~UserLineView()
{
    if (_loadedPenCategory > 0) {
        SpriteFrameManager::getInstance()->removePenSpriteFrames(_loadedPenCategory);
    }
    platform::safeRelease(_listener);
}

void UserLineView::onExit()
{
    Node::onExit();
    platform::safeRelease(_listener);
}

void UserLineView::setPen(const Pen& pen)
{
    _feather->changeFeather(pen);
}

void UserLineView::setEnabled(bool enabled)
{
    if (_listener != nullptr) {
        _listener->setEnabled(enabled);
    }
    _touchListener->setEnabled(enabled);
}

bool UserLineView::onTouchBegan(platform::Touch* touch)
{
    const platform::Vec2 point = convertTouchToNodeSpace(touch);
    if (!platform::Rect(platform::Vec2::ZERO, getContentSize()).containsPoint(point) || isDrawing()) {
        return false;
    }
    _touchId = touch->getId();
    _feather->show();
    _feather->setPosition(point);

    UserLine* line = UserLine::create(_feather->getPen());
    if (line != nullptr) {
        addChild(line);
    }
    _currentLine = line;
    _started = false;
    updateLine(point);

    if (_listener != nullptr && _listener->onDrawingBegan) {
        _listener->onDrawingBegan();
    }
    return true;
}

void UserLineView::onTouchMoved(platform::Touch* touch)
{
    const platform::Vec2 point = convertTouchToNodeSpace(touch);
    if (!isTracked(touch) || !platform::Rect(platform::Vec2::ZERO, getContentSize()).containsPoint(point)) {
        return;
    }
    _feather->setPosition(point);
    _feather->move(touch->getDelta());
    updateLine(point);
}

void UserLineView::onTouchEnded(platform::Touch* touch)
{
    if (!isTracked(touch)) {
        return;
    }
    // The lifting point moves the pen but is not sampled, so the line ends at the last point
    // taken; a cancelled touch is sampled once more.
    _feather->setPosition(convertTouchToNodeSpace(touch));
    // Comes before the report, so the owner's callback finds the touch released and no current
    // line.
    finishDrawing();
    reportDrawingEnded();
}

void UserLineView::onTouchCancelled(platform::Touch* touch)
{
    if (!isTracked(touch)) {
        return;
    }
    const platform::Vec2 point = convertTouchToNodeSpace(touch);
    _feather->setPosition(point);
    updateLine(point);
    finishDrawing();
    reportDrawingEnded();
}

// A touch let go of by prepareForFinishDrawing is no longer followed.
bool UserLineView::isTracked(const platform::Touch* touch) const
{
    return isDrawing() && touch->getId() == _touchId;
}

void UserLineView::reportDrawingEnded() const
{
    if (_listener != nullptr && _listener->onDrawingEnded && _listener->isEnabled()) {
        _listener->onDrawingEnded();
    }
}

void UserLineView::prepareForFinishDrawing()
{
    // From here isTracked rejects the touch's later events. _currentLine and _started are kept, so
    // that finishDrawing can still make the body.
    _touchId = INVALID_TOUCH_ID;
    _feather->hide();
    _guide->clear();
}

void UserLineView::finishDrawing()
{
    prepareForFinishDrawing();
    if (_currentLine != nullptr && _started) {
        _currentLine->generateBody();
    }
    // The finished line is never given a second body.
    _currentLine = nullptr;
    _started = false;
}

void UserLineView::clearAllLine()
{
    // Cleared first so that finishDrawing makes no body for a line about to be removed.
    _started = false;
    finishDrawing();
    // A copy, because removing a child changes the node's own list during the walk. The guide and
    // the feather stay.
    const platform::Vector<platform::Node*> children = getChildren();
    for (platform::Node* child : children) {
        if (dynamic_cast<UserLine*>(child) != nullptr) {
            child->removeFromParentAndCleanup(true);
        }
    }
}

void UserLineView::updateLine(const platform::Vec2& point)
{
    if (_currentLine == nullptr) {
        return;
    }
    // Before the first point this measures from an old _lastPoint, but both uses also test
    // _started.
    const float distance = _lastPoint.distance(point);
    if (_started && distance < SAMPLING_DISTANCE) {
        return;
    }
    // A true result means blocked, despite the method's name. The first point is tested against
    // itself, which canRenderLine treats as a square.
    if (!canRenderLine(_started ? _lastPoint : point, point)) {
        _guide->clear();
        // A full line refuses the point, and _lastPoint then stays at the last one held.
        if (_currentLine->pushVertex(point)) {
            _lastPoint = point;
            _started = true;
        }
        return;
    }
    // With the finger 100 points away, a blocked band leads to one try 28 points along. That is
    // above the sampling distance of 20 and below the threshold of 30, so the inner call is
    // neither skipped nor creeps again, and the recursion is one level deep.
    if (_started && distance > CREEP_THRESHOLD) {
        // Creep one step towards the finger while the straight band is blocked.
        updateLine(_lastPoint + VectorUtil::normalize(point - _lastPoint) * CREEP_STEP);
        // Drawn after the step, because a successful step clears the guide and moves _lastPoint
        // forward.
        renderGuideLine(point);
    }
}

bool UserLineView::canRenderLine(const platform::Vec2& from, const platform::Vec2& to) const
{
    platform::Scene* scene = getScene();
    platform::PhysicsWorld* world = scene != nullptr ? scene->getPhysicsWorld() : nullptr;
    if (world == nullptr) {
        return false;
    }
    const Pen& pen = _feather->getPen();
    const platform::Vec2 worldFrom = convertToWorldSpace(from);
    const platform::Vec2 worldTo = convertToWorldSpace(to);
    // A lone point is tested as the pen-wide square around it: the segment band would
    // have no area there.
    const platform::Vec2* start = from == to ? nullptr : &worldFrom;
    // The radius is passed as the full width, so a value of 10 reaches 5 to each side.
    UserLinePrimitives::Quad quad =
        UserLinePrimitives::getInstance().createLineVertices(pen.getRadius(), start, &worldTo, nullptr, nullptr, false);
    // Swapping the first two corners makes the order run round the outline: start-right,
    // start-left, end-left, end-right for a segment. Left as pairs, the outline would cross
    // itself.
    std::swap(quad[0], quad[1]);
    platform::PhysicsShapePolygon* band =
        platform::PhysicsShapePolygon::create(quad.data(), static_cast<int>(quad.size()), pen.getMaterial());
    return PhysicsWorldHack::shapeQuery(world, &PhysicsWorldHack::acceptAnyShape, band, nullptr);
}

void UserLineView::renderGuideLine(const platform::Vec2& point)
{
    _guide->clear();
    // Needs a pen with at least one colour.
    platform::Color4F color = _feather->getPen().getColors().front();
    color.a = GUIDE_ALPHA;
    if (!_started) {
        return;
    }
    // Unlike the tested band, the guide is lengthened by half its width at both ends.
    UserLinePrimitives::Quad quad = UserLinePrimitives::getInstance().createLineVertices(
        _feather->getPen().getRadius(), &_lastPoint, &point, nullptr, nullptr, true);
    std::swap(quad[0], quad[1]);
    _guide->drawPolygon(quad.data(), static_cast<int>(quad.size()), color, 0.0f, color);
}
