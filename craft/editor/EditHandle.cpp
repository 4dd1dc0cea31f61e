/*
 * Turns touches into changes of the one object in hand. A touch is tracked and the object under it
 * taken, captureStartTransform records how that object stands, and moves then compute the
 * transform anew from this start, so small errors do not add up. When the set of fingers changes,
 * the start has to be taken again, or the object would jump. Lifting the last finger leads to
 * releaseHandlingObject, which may have the listener delete the object. Meanwhile update keeps a
 * glow around whatever is in hand and lets it fade afterwards.
 */
#include "craft/editor/EditHandle.h"

#include "app/common/WindowUtil.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/editor/StageMakeMediator.h"
#include "craft/editor/TouchInformation.h"
#include "game/system/Ball.h"
#include "game/system/CollisionDetection.h"
#include "game/system/json/LevelLoader.h"
#include "game/system/json/StageJson.h"
#include "game/system/line/Spline.h"
#include "game/system/line/SplineAnchor.h"
#include "game/system/object/IObjectInfo.h"
#include "platform/render/DrawNode.h"
#include "platform/scene/Touch.h"

#include <algorithm>
#include <cmath>
#include <new>

using platform::Vec2;

const platform::Color4F EditHandle::OUTLINE_BLUE(0.156f, 0.555f, 0.96f, 1.0f);
const platform::Color4F EditHandle::OUTLINE_PINK(0.96f, 0.156f, 0.555f, 1.0f);

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr float FADE_SPEED = 1.0f / 0.15f;
constexpr float INNER_MAX_ALPHA = 0.7f;
constexpr float OUTER_MAX_ALPHA = 0.2f;
// Keeps a value that is a whole number of tenths from flooring to the tenth below.
constexpr double TENTH_TOLERANCE = 1e-4;

CraftTutorialManager* tutorial()
{
    return CraftTutorialManager::getInstance();
}

object::Type kindOf(platform::Node* node)
{
    const auto* object = dynamic_cast<IObjectInfo*>(node);
    return object != nullptr ? object->getType() : object::Type(-1);
}

bool isBall(object::Type type)
{
    return type == object::BLUE_BALL || type == object::PINK_BALL;
}

// The scale factor that keeps the scaled side within the stage's limits.
float clampScale(float scale, float side)
{
    if (side <= 0.0f) {
        return scale;
    }
    // The limits apply to the scaled side, not to the factor: with a side of 50 and MIN_SIZE 1 the
    // factor cannot fall below 0.02.
    return std::min(std::max(scale, EditHandle::MIN_SIZE / side), StageJson::MAX_MAGNITUDE / side);
}

} // namespace

EditHandle::EventListener* EditHandle::EventListener::create()
{
    auto* listener = new (std::nothrow) EventListener();
    return platform::autoreleaseIfInitialized(listener, listener != nullptr);
}

EditHandle* EditHandle::create(StageMakeMediator* mediator, const DuplicateCallback& duplicate)
{
    auto* handle = new (std::nothrow) EditHandle();
    return platform::autoreleaseIfInitialized(handle,
                                              handle != nullptr && handle->initWithMediator(mediator, duplicate));
}

EditHandle::~EditHandle()
{
    platform::safeRelease(_mediator);
    platform::safeRelease(_listener);
}

// The mediator is stored before showObjectsOutLine, which walks its objects, so those already
// registered are outlined at once. An early false leaves the retained mediator to the destructor.
bool EditHandle::initWithMediator(StageMakeMediator* mediator, const DuplicateCallback& duplicate)
{
    if (mediator == nullptr || !Node::init()) {
        return false;
    }
    setContentSize(WindowUtil::getLevelSize());
    platform::assignRetained(_mediator, mediator);
    _highlight = platform::DrawNode::create();
    if (_highlight == nullptr) {
        return false;
    }
    addChild(_highlight);
    scheduleUpdate();
    _duplicate = duplicate;
    showObjectsOutLine();
    return true;
}

void EditHandle::setEventListener(EventListener* listener)
{
    platform::assignRetained(_listener, listener);
}

bool EditHandle::isTracked(platform::Touch* touch) const
{
    return std::any_of(_touches.begin(), _touches.end(),
                       [touch](TouchInformation* info) { return info->getTouch() == touch; });
}

// Keeps at most two fingers, each of them once. The order matters: the first entry is the primary
// finger that carries the object, the second only turns and stretches. The list holds plain
// pointers to child nodes, so an entry must leave it when its node is told to die.
void EditHandle::track(platform::Touch* touch)
{
    if (_touches.size() >= 2 || isTracked(touch)) {
        return;
    }
    TouchInformation* info = TouchInformation::create(touch);
    if (info == nullptr) {
        return;
    }
    _touches.push_back(info);
    addChild(info);
}

void EditHandle::flushStartLocations()
{
    for (TouchInformation* info : _touches) {
        info->flushStartLocation();
    }
}

// A third finger is ignored. During the tutorial a second one is too, and so is any finger once
// the move step is finished. The first finger takes the object under it; a second keeps the object
// already in hand and restarts the gesture from its present transform.
void EditHandle::onTouchBegin(platform::Touch* touch)
{
    if (_touches.size() >= 2) {
        return;
    }
    if (tutorial()->isTutorialNeeded() && (tutorial()->isMoveTutorialFinished() || !_touches.empty())) {
        return;
    }
    track(touch);
    flushStartLocations();
    if (_touches.size() == 1 && !takeObjectAt(touch->getLocation(), true)) {
        return;
    }
    if (!_touches.empty()) {
        captureStartTransform();
    }
}

// Finding nothing lets go of the fingers but leaves _handled as it was. With fromTouch false, as
// for a palette drop, the listener is not told, the tutorial's limit to boxes does not apply and
// no copy is made.
bool EditHandle::takeObjectAt(const Vec2& point, bool fromTouch)
{
    platform::Node* object = _mediator->getContainsObject(point);
    if (object == nullptr || (fromTouch && tutorial()->isTutorialNeeded() && kindOf(object) != object::BOX)) {
        onTouchFinished();
        return false;
    }
    tutorial()->removeTutorialCursor();
    _handled = object;
    if (fromTouch && _listener != nullptr && _listener->onObjectHandled) {
        _listener->onObjectHandled(object);
    }
    // The last gesture's turn and stretch must not reach this object, since followPrimary applies
    // them even with one finger.
    _gesture = ObjectTransform();
    _innerAlpha = 0.0f;
    _outerAlpha = 0.0f;
    const object::Type kind = kindOf(object);
    // Balls and spline anchors are moved but not copied. For other kinds the touched object stays
    // in hand and the copy goes to the callback. A refusal ends the drag and empties the hand; if
    // no copy could be made, the drag simply goes on.
    if (fromTouch && _duplicationMode && _duplicate && !isBall(kind) && kind != object::SPLINE_ANCHOR) {
        auto* info = dynamic_cast<IObjectInfo*>(object);
        platform::Node* copy = info != nullptr ? LevelLoader::getInstance()->duplication(info) : nullptr;
        if (copy != nullptr) {
            showObjectOutLine(copy);
            if (!_duplicate(copy)) {
                onTouchFinished();
                _handled = nullptr;
                return false;
            }
        }
    }
    return true;
}

void EditHandle::captureStartTransform()
{
    if (_handled == nullptr) {
        return;
    }
    platform::Node* parent = _handled->getParent();
    const Vec2 world =
        parent != nullptr ? parent->convertToWorldSpace(_handled->getPosition()) : _handled->getPosition();
    _start.position = toHandle(world);
    _start.scale = Vec2(_handled->getScaleX(), _handled->getScaleY());
    _start.rotation = _handled->getRotation();
}

// The listener hears of the primary finger's moves even with nothing in hand, so it must accept a
// null node. With two fingers turnAndStretch has to run before followPrimary, which reads the
// gesture it leaves.
void EditHandle::onTouchMoved(platform::Touch* touch)
{
    if (_touches.empty()) {
        return;
    }
    TouchInformation* primary = _touches.front();
    if (primary->getTouch() == touch && _listener != nullptr && _listener->onObjectMoved) {
        _listener->onObjectMoved(_handled, touch->getLocation());
    }
    if (_handled == nullptr || primary->getTouch() == nullptr) {
        return;
    }
    const Vec2 startP = toHandle(primary->getStartLocation());
    const Vec2 nowP = toHandle(primary->getTouch()->getLocation());
    if (_touches.size() == 2 && _touches[1]->getTouch() != nullptr) {
        turnAndStretch(startP, toHandle(_touches[1]->getStartLocation()), nowP,
                       toHandle(_touches[1]->getTouch()->getLocation()));
    }
    followPrimary(startP, nowP);
    if (auto* anchor = dynamic_cast<SplineAnchor*>(_handled)) {
        if (Spline* spline = anchor->getParentSpline()) {
            spline->enableDirtyFlag();
            showObjectOutLine(spline);
        }
        return;
    }
    showObjectOutLine(_handled);
}

// Floors to tenths, then looks for a near multiple of 45. For 47.29 the floor is 47.2 and the
// offset 69.7 mod 45 = 24.7, which lies 2.2 from 22.5, so the result is 45. For 48.05 the floor is
// 48 and the distance exactly 3, which is not captured.
float EditHandle::snapRotation(float rotation)
{
    float snapped = static_cast<float>(std::floor(static_cast<double>(rotation) * 10.0 + TENTH_TOLERANCE) / 10.0);
    float offset = std::fmod(snapped + SNAP_STEP / 2.0f, SNAP_STEP);
    // fmod keeps the sign of its first operand: -43.5 gives -21, which becomes 24 here and is
    // captured by -45.
    if (offset < 0.0f) {
        offset += SNAP_STEP;
    }
    if (std::fabs(offset - SNAP_STEP / 2.0f) < SNAP_CAPTURE) {
        snapped = SNAP_STEP * std::round(snapped / SNAP_STEP);
    }
    return snapped;
}

void EditHandle::turnAndStretch(const Vec2& startP, const Vec2& startS, const Vec2& nowP, const Vec2& nowS)
{
    const Vec2 a = startS - startP;
    const Vec2 b = nowS - nowP;
    // The start direction comes first because atan2 counts counter-clockwise and the rotation
    // clockwise: a pair swinging from 0 to -90 degrees adds 90. Crossing the atan2 seam shifts the
    // result by a full turn, which changes neither the pose nor the snapping.
    const double delta = (std::atan2(static_cast<double>(a.y), static_cast<double>(a.x)) -
                          std::atan2(static_cast<double>(b.y), static_cast<double>(b.x))) *
        180.0 / PI;
    const float rotation = snapRotation(static_cast<float>(_start.rotation + delta));
    _handled->setRotation(rotation);

    Vec2 factor(1.0f, 1.0f);
    const float startLength = a.length();
    if (startLength >= MIN_STRETCH_DISTANCE) {
        // Turning the pair by the start rotation expresses it in the object's own axes, and the
        // stretch is shared out by direction. With the finger distance doubled, a pair along the
        // object's x axis gives the factor (2, 1), one on its diagonal about (1.71, 1.71).
        Vec2 axis = a.rotateByAngle(Vec2::ZERO, static_cast<float>(_start.rotation * PI / 180.0));
        axis = Vec2(std::fabs(axis.x), std::fabs(axis.y)).getNormalized();
        const float k = b.length() / startLength;
        factor = Vec2(1.0f - axis.x + k * axis.x, 1.0f - axis.y + k * axis.y);
    }
    const platform::Size& size = _handled->getContentSize();
    _handled->setScale(clampScale(_start.scale.x * factor.x, size.width),
                       clampScale(_start.scale.y * factor.y, size.height));
    _gesture.position = nowP - startP;
    _gesture.scale = factor;
    _gesture.rotation = rotation - _start.rotation;
}

// The offset from finger to object at the start is stretched and turned with the gesture, then
// added to the present finger. With the object at (100, 100), the finger going from (90, 100) to
// (150, 100), a factor of (2, 1) and a turn of 90, the offset (10, 0) becomes (20, 0), then (0,
// -20), and the target is (150, 80).
void EditHandle::followPrimary(const Vec2& startP, const Vec2& nowP)
{
    Vec2 offset = _start.position - startP;
    offset = Vec2(offset.x * _gesture.scale.x, offset.y * _gesture.scale.y);
    offset = offset.rotateByAngle(Vec2::ZERO, static_cast<float>(-_gesture.rotation * PI / 180.0));
    const Vec2 target = nowP + offset;
    const Vec2 floored(std::floor(target.x), std::floor(target.y));
    platform::Node* parent = _handled->getParent();
    _handled->setPosition(parent != nullptr ? parent->convertToNodeSpace(convertToWorldSpace(floored)) : floored);
}

void EditHandle::onTouchEnded(platform::Touch* touch)
{
    const auto found = std::find_if(_touches.begin(), _touches.end(),
                                    [touch](TouchInformation* info) { return info->getTouch() == touch; });
    if (found == _touches.end()) {
        return;
    }
    const bool lastFinger = _touches.size() <= 1;
    const Vec2 location = touch->getLocation();
    TouchInformation* info = *found;
    _touches.erase(found);
    // The answer is not used here, as releaseHandlingObject asks again and acts on it. A listener
    // must therefore bear two calls for one drop, and a null node.
    if (lastFinger && _listener != nullptr && _listener->onObjectReleased) {
        _listener->onObjectReleased(_handled, location);
    }
    info->die();
    if (_handled == nullptr) {
        return;
    }
    if (tutorial()->isTutorialNeeded()) {
        // A tutorial drop that misses puts the object in the middle with its starting turn and
        // scale and shows the hint again. It returns before releaseHandlingObject, so such a drop
        // cannot delete the object.
        if (!tutorial()->isPointMoved(_handled)) {
            _handled->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
            _handled->setRotation(_start.rotation);
            _handled->setScale(_start.scale.x, _start.scale.y);
            showObjectOutLine(_handled);
            _handled = nullptr;
            showTutorial();
            return;
        }
        tutorial()->removeObjectMoveArea();
        tutorial()->moveTutorialFinish();
    }
    // The remaining finger is now the primary. Its start is taken anew, and the gesture is cleared
    // because the captured transform already contains it; otherwise followPrimary would apply the
    // turn and stretch a second time.
    if (!_touches.empty()) {
        flushStartLocations();
        captureStartTransform();
        _gesture = ObjectTransform();
        return;
    }
    releaseHandlingObject(location);
}

void EditHandle::onTouchFinished()
{
    for (TouchInformation* info : _touches) {
        info->die();
    }
    _touches.clear();
}

void EditHandle::searchHandlingObject(const Vec2& point)
{
    flushStartLocations();
    if (_touches.size() == 1 && !takeObjectAt(point, false)) {
        return;
    }
    if (!_touches.empty()) {
        captureStartTransform();
    }
}

void EditHandle::addTouchInfomation(platform::Touch* touch)
{
    track(touch);
}

void EditHandle::releaseHandlingObject(const Vec2& point)
{
    if (_handled == nullptr) {
        return;
    }
    // Balls are pushed back inside by half their size before anything else is decided: one 40
    // wide, let go at x = -5, lands at 20.
    if (isBall(kindOf(_handled))) {
        const platform::Size& ball = _handled->getContentSize();
        const platform::Size& frame = getContentSize();
        Vec2 position = _handled->getPosition();
        position.x = std::min(std::max(position.x, ball.width / 2.0f), frame.width - ball.width / 2.0f);
        position.y = std::min(std::max(position.y, ball.height / 2.0f), frame.height - ball.height / 2.0f);
        _handled->setPosition(position);
        showObjectOutLine(_handled);
    }
    if (_listener != nullptr && _listener->onObjectReleased && _listener->onObjectReleased(_handled, point)) {
        removeHandlingObject();
    } else if (!object::isDynamicType(kindOf(_handled)) && checkOutOfFrame()) {
        removeHandlingObject();
    }
    _handled = nullptr;
}

// The object stays in hand until the callback returns, because the listener may still ask
// checkOutOfFrame about it.
void EditHandle::removeHandlingObject()
{
    if (_listener != nullptr && _listener->onRemoveObject) {
        _listener->onRemoveObject(_handled);
    }
    _handled = nullptr;
}

bool EditHandle::checkOutOfFrame() const
{
    if (_handled == nullptr) {
        return false;
    }
    const platform::Size& size = getContentSize();
    const float width = size.width - 2.0f * FRAME_INSET;
    const float height = size.height - 2.0f * FRAME_INSET;
    const std::vector<Vec2> frame {Vec2(FRAME_INSET, FRAME_INSET), Vec2(FRAME_INSET, FRAME_INSET + height),
                                   Vec2(FRAME_INSET + width, FRAME_INSET + height),
                                   Vec2(FRAME_INSET + width, FRAME_INSET)};
    return !CollisionDetection::intersectsPolygon(outlineInHandle(_handled, 0.0f), frame);
}

std::vector<Vec2> EditHandle::outlineInHandle(platform::Node* node, float margin) const
{
    std::vector<Vec2> outline;
    CollisionDetection::getOutLineVertces(outline, node, margin);
    for (Vec2& point : outline) {
        point = toHandle(point);
    }
    return outline;
}

// The colour is part of each drawn outline, so a change of mode has to redraw them.
void EditHandle::setDuplicationMode(bool on)
{
    _duplicationMode = on;
    showObjectsOutLine();
}

void EditHandle::showObjectsOutLine()
{
    for (platform::Node* node : _mediator->getManagedObjects()) {
        showObjectOutLine(node);
    }
}

void EditHandle::showObjectOutLine(platform::Node* node)
{
    auto* object = dynamic_cast<IObjectInfo*>(node);
    if (object == nullptr) {
        return;
    }
    if (auto* spline = dynamic_cast<Spline*>(node)) {
        for (SplineAnchor* anchor : spline->getAnchorList()) {
            showObjectOutLine(anchor);
        }
    }
    // The outline node is made on first use, kept by the object and cleared before each redraw.
    // Its points are in the object's own space, so they follow a move by themselves.
    platform::DrawNode* outline = object->getOutLineNode();
    if (outline == nullptr) {
        outline = platform::DrawNode::create();
        if (outline == nullptr) {
            return;
        }
        node->addChild(outline);
        object->setOutLineNode(outline);
    }
    outline->clear();
    std::vector<Vec2> points;
    CollisionDetection::getOutLineVertces(points, node, 1.0f);
    if (points.size() < 2) {
        return;
    }
    for (Vec2& point : points) {
        point = node->convertToNodeSpace(point);
    }
    platform::Color4F border = outlineColor();
    border.a = 0.8f;
    outline->drawPolygon(points.data(), static_cast<int>(points.size()), platform::Color4F(0.0f, 0.0f, 0.0f, 0.0f),
                         2.0f, border);
}

// The loop does not stop at a match, so the last box in the list is taken; without one the hint
// sits at this node's own position.
void EditHandle::showTutorial()
{
    platform::Node* target = nullptr;
    for (platform::Node* node : _mediator->getManagedObjects()) {
        if (kindOf(node) == object::BOX) {
            target = node;
        }
    }
    const Vec2 position = target != nullptr ? target->getPosition() : Vec2::ZERO;
    tutorial()->showMoveTutorial(position + getPosition(), craft::tutorial::MOVE_OBJECT, nullptr);
}

void EditHandle::resetTutorial()
{
    onTouchFinished();
    removeHandlingObject();
}

// The alphas climb by 1 / 0.15 per second, so the inner line is full at 0.7 after 0.105 s and the
// outer at 0.2 after 0.03 s. After a release the last vertices are kept, so the glow fades where
// the object was, even if the object is gone.
void EditHandle::update(float dt)
{
    const float step = dt * FADE_SPEED;
    if (_handled != nullptr) {
        _innerAlpha += step;
        _outerAlpha += step;
        _innerVertices = outlineInHandle(_handled, 4.0f);
        _outerVertices = outlineInHandle(_handled, 6.0f);
    } else {
        _innerAlpha -= step;
        _outerAlpha -= step;
    }
    _innerAlpha = std::min(std::max(_innerAlpha, 0.0f), INNER_MAX_ALPHA);
    _outerAlpha = std::min(std::max(_outerAlpha, 0.0f), OUTER_MAX_ALPHA);
    drawHighlight();
}

void EditHandle::drawHighlight()
{
    if (_innerVertices.size() < 2) {
        return;
    }
    _highlight->clear();
    const platform::Color4F clear(0.0f, 0.0f, 0.0f, 0.0f);
    platform::Color4F inner = outlineColor();
    inner.a = _innerAlpha;
    platform::Color4F outer = outlineColor();
    outer.a = _outerAlpha;
    _highlight->drawPolygon(_innerVertices.data(), static_cast<int>(_innerVertices.size()), clear, 4.0f, inner);
    if (_outerVertices.size() >= 2) {
        _highlight->drawPolygon(_outerVertices.data(), static_cast<int>(_outerVertices.size()), clear, 10.0f, outer);
    }
}
