/*
 * Turns touches into movements of a container node and clips its drawing to the view rectangle.
 * Moved touches go through setContentOffset(), which limits the offset, moves the container and
 * tells the delegate; a release after scrolling starts an action that calls decelerate() back on
 * its steps. Coasting and animated offsets are actions found by tag, so one can be stopped without
 * the other. The touch list, _dragging and _touchMoved together describe the gesture and are
 * cleared when the last finger leaves.
 */
#include "platform/ui/ScrollView.h"

#include "platform/render/Renderer.h"
#include "platform/render/ScissorClip.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/Action.h"
#include "platform/ui/ContentOffsetTo.h"
#include "platform/ui/ScrollDeceleration.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace platform {

namespace {

// Tags of the view's own actions.
constexpr int kDecelerationTag = 0x5C0D;
constexpr int kOffsetAnimationTag = 0x5C0A;

// Finding the tag is not enough, because an action that is already done may still be attached to
// the node.
bool isRunningAction(const Node* node, int tag)
{
    const Action* action = node->getActionByTag(tag);
    return action != nullptr && !action->isDone();
}

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new (std::nothrow) ScrollView();
    return autoreleaseIfInitialized(view, view != nullptr && view->initWithViewSize(viewSize, container));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Layer::init()) {
        return false;
    }
    if (container == nullptr) {
        container = Layer::create();
        if (container == nullptr) {
            return false;
        }
    }
    // The view keeps its own reference to the container, which the destructor gives back, so
    // _container does not depend on the child list.
    assignRetained(_container, container);
    _container->setIgnoreAnchorPointForPosition(false);
    // With this anchor the container's position is its bottom-left corner at any scale, which the
    // offset arithmetic relies on.
    _container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _container->setPosition(Vec2::ZERO);
    addChild(_container);
    setViewSize(viewSize);

    listenToTouches();
    return true;
}

ScrollView::~ScrollView()
{
    safeRelease(_container);
}

void ScrollView::setViewSize(const Size& size)
{
    _viewSize = size;
    // Node's version is named because the override in this class would resize the container
    // instead of the view.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size)
{
    // Layer::init sizes the view before the container exists.
    if (_container == nullptr) {
        Node::setContentSize(size);
        return;
    }
    _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const
{
    return _container != nullptr ? _container->getContentSize() : Node::getContentSize();
}

// ---- offset ----

Vec2 ScrollView::getContentOffset() const
{
    return _container->getPosition();
}

Vec2 ScrollView::minContainerOffset() const
{
    const Size& content = _container->getContentSize();
    // A view 300 high over content 1000 high gives 300 - 1000 = -700, or -1700 at a scale of 2.
    // Content smaller than the view gives a positive value, above the maximum of 0.
    return Vec2(_viewSize.width - content.width * _container->getScaleX(),
                _viewSize.height - content.height * _container->getScaleY());
}

Vec2 ScrollView::maxContainerOffset() const
{
    return Vec2::ZERO;
}

Vec2 ScrollView::clampOffset(const Vec2& offset) const
{
    // Content smaller than the view rests at the minimum: its top at the view's top.
    Vec2 low = minContainerOffset();
    Vec2 high = maxContainerOffset();
    // The minimum is applied last, so it wins when it exceeds the maximum. With bounds -700 and 0,
    // an offset of 50 becomes 0 and -900 becomes -700; with bounds 100 and 0, any offset becomes
    // 100.
    return Vec2(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

Vec2 ScrollView::allowedOffset(const Vec2& offset) const
{
    return _bounceable ? offset : clampOffset(offset);
}

void ScrollView::moveContainer(const Vec2& offset)
{
    _container->setPosition(offset);
    // Told after the move, so getContentOffset() already returns the new offset inside the
    // callback.
    if (_delegate != nullptr) {
        _delegate->scrollViewDidScroll(this);
    }
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, BOUNCE_DURATION);
        return;
    }
    // An animation left running would move the container away again. Coasting is not stopped here,
    // because decelerate() itself moves the view through this method.
    stopOffsetAnimation();
    moveContainer(allowedOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration)
{
    if (duration <= 0.0f) {
        // Passing false takes the immediate path, so the two methods do not call each other
        // endlessly.
        setContentOffset(offset, false);
        return;
    }
    stopOffsetAnimation();
    ContentOffsetTo* animation = ContentOffsetTo::create(duration, allowedOffset(offset));
    animation->setTag(kOffsetAnimationTag);
    runAction(animation);
}

void ScrollView::stopOffsetAnimation()
{
    stopActionByTag(kOffsetAnimationTag);
}

// ---- deceleration ----

bool ScrollView::isDecelerating() const
{
    return isRunningAction(this, kDecelerationTag);
}

void ScrollView::stopDeceleration()
{
    stopActionByTag(kDecelerationTag);
}

bool ScrollView::decelerate()
{
    // A new drag takes over the offset, so coasting ends here without springing back.
    if (_dragging) {
        return false;
    }
    Vec2 before = getContentOffset();
    Vec2 target = before + _scrollDistance;
    // Shrunk after the target is computed, so the first frame repeats the drag's last step in
    // full: a step of 10 moves the view by 10, then 9.5, then 9.025.
    _scrollDistance *= DECELERATION_FACTOR;
    setContentOffset(target, false);

    // Read back because a view that is not bounceable clamps the target; at its edge the offset
    // does not change and the view counts as stuck.
    Vec2 offset = getContentOffset();
    bool slow = std::fabs(_scrollDistance.x) <= DECELERATION_STOP_DISTANCE &&
        std::fabs(_scrollDistance.y) <= DECELERATION_STOP_DISTANCE;
    bool stuck = offset == before;
    bool overrun = false;
    if (_bounceable) {
        // The bounds are compared in either order, since the minimum exceeds the maximum for small
        // content. With a view 300 high and bounds -700 and 0, coasting may run on as far as -760
        // or 60.
        Vec2 low = minContainerOffset();
        Vec2 high = maxContainerOffset();
        auto outside = [](float value, float bound1, float bound2, float margin) {
            return value < std::min(bound1, bound2) - margin || value > std::max(bound1, bound2) + margin;
        };
        overrun = outside(offset.x, low.x, high.x, _viewSize.width * BOUNCE_OVERRUN_FACTOR) ||
            outside(offset.y, low.y, high.y, _viewSize.height * BOUNCE_OVERRUN_FACTOR);
    }
    if (slow || stuck || overrun) {
        // The spring-back is a separate action with its own tag, so it carries on after the false
        // result ends the coasting action.
        relocateContainer();
        return false;
    }
    return true;
}

void ScrollView::relocateContainer()
{
    Vec2 offset = getContentOffset();
    Vec2 inside = clampOffset(offset);
    // An offset already within the bounds starts no animation.
    if (inside != offset) {
        setContentOffsetInDuration(inside, BOUNCE_DURATION);
    }
}

// ---- touches ----

void ScrollView::setTouchEnabled(bool enabled)
{
    getTouchListener()->setEnabled(enabled);
    if (!enabled) {
        // The end of a touch may not be heard once the listener is off, and a touch left in the
        // list would count against the limit in onTouchBegan().
        resetTouches();
    }
}

bool ScrollView::isTouchEnabled() const
{
    return getTouchListener()->isEnabled();
}

void ScrollView::setSwallowTouches(bool swallow)
{
    getTouchListener()->setSwallowTouches(swallow);
}

bool ScrollView::isSwallowTouches() const
{
    return getTouchListener()->isSwallowTouches();
}

void ScrollView::resetTouches()
{
    _touches.clear();
    _dragging = false;
    _touchMoved = false;
}

Rect ScrollView::getViewRect() const
{
    return getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, _viewSize));
}

bool ScrollView::onTouchBegan(Touch* touch, Event*)
{
    // A third finger is refused, and so is a second one once the first has scrolled, so a pinch
    // can start only from a drag that is still below the threshold.
    if (!isShownWithAncestors() || _touches.size() >= 2 || _touchMoved ||
        !getViewRect().containsPoint(touch->getLocation()) || _touches.contains(touch)) {
        return false;
    }
    _touches.pushBack(touch);
    if (_touches.size() == 1) {
        _touchPoint = convertTouchToNodeSpace(touch);
        // The threshold is measured on touch locations and the steps in the view's own space, so
        // scaling the view does not change how far a finger must travel.
        _dragStartLocation = touch->getLocation();
        _touchMoved = false;
        // Also halts a coasting view, as decelerate() gives up while a drag is on.
        _dragging = true;
        _scrollDistance = Vec2::ZERO;
        _touchLength = 0.0f;
    } else {
        Touch* first = _touches.at(0);
        _touchPoint = convertTouchToNodeSpace(first).getMidpoint(convertTouchToNodeSpace(touch));
        _touchLength = _container->convertTouchToNodeSpace(first).distance(_container->convertTouchToNodeSpace(touch));
        // Stays false when one of the two fingers lifts, so the remaining finger cannot scroll
        // until it is lifted too.
        _dragging = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*)
{
    if (!isVisible() || !_touches.contains(touch)) {
        return;
    }
    if (_touches.size() == 2) {
        if (_delegate != nullptr) {
            _delegate->scrollViewDidZoom(this);
        }
        return;
    }
    if (!_dragging) {
        return;
    }
    Vec2 newPoint = convertTouchToNodeSpace(touch);
    Vec2 step = newPoint - _touchPoint;
    if (!_touchMoved) {
        Vec2 travel = touch->getLocation() - _dragStartLocation;
        // Travel across the scroll direction does not count: a movement of (20, 5) is 5 in a
        // vertical view, below the threshold of 7, but about 20.6 when both directions scroll.
        float distance = _direction == Direction::VERTICAL ? std::fabs(travel.y)
            : _direction == Direction::HORIZONTAL          ? std::fabs(travel.x)
                                                           : travel.length();
        if (distance < DRAG_THRESHOLD) {
            return;
        }
        // The movement that starts the drag is not applied.
        step = Vec2::ZERO;
        _touchMoved = true;
    }
    // Updated for the crossing movement too, so the next step is measured from here and the
    // content does not jump.
    _touchPoint = newPoint;
    if (_direction == Direction::VERTICAL) {
        step.x = 0.0f;
    } else if (_direction == Direction::HORIZONTAL) {
        step.y = 0.0f;
    }
    // Kept as the starting speed for coasting. A release right after the threshold is crossed
    // leaves it at zero, and coasting then ends on its first step.
    _scrollDistance = step;
    setContentOffset(getContentOffset() + step, false);
}

void ScrollView::dropTouch(Touch* touch, bool decelerateAfter)
{
    if (!_touches.contains(touch)) {
        return;
    }
    // Decided before the touch is erased, because the test needs the count and flags that are
    // cleared below. A second action beside a running one would move the view twice per tick. Even
    // a tiny last step starts the action, since its end is what springs the view back.
    if (decelerateAfter && _touches.size() == 1 && _dragging && _touchMoved && !isDecelerating()) {
        ScrollDeceleration* deceleration = ScrollDeceleration::create();
        deceleration->setTag(kDecelerationTag);
        runAction(deceleration);
    }
    _touches.eraseObject(touch);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event*)
{
    // A hidden view does not coast, but still forgets the touch.
    dropTouch(touch, isVisible());
}

void ScrollView::onTouchCancelled(Touch* touch, Event*)
{
    dropTouch(touch, false);
}

// ---- drawing ----

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    if (!isVisible()) {
        return;
    }
    if (renderer == nullptr) {
        Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    Rect world = getModelViewTransform().applyToRect(Rect(Vec2::ZERO, _viewSize));
    // The commands run after this method has returned, so they share ownership of the clip; end()
    // must act on the same object, which holds the scissor state begin() saved.
    auto clip = std::make_shared<ScissorClip>();
    float z = getGlobalZOrder();
    // The order matters: clip on, children, clip off, all in one group, so that the children are
    // drawn while the scissor is set.
    renderer->pushGroup(z);
    renderer->addStateCustom(
        z, [clip, world](Renderer* r, const AffineTransform&, std::uint32_t) { clip->begin(r, world); },
        getModelViewTransform());
    Layer::visit(renderer, parentTransform, flags);
    renderer->addStateCustom(
        z, [clip](Renderer*, const AffineTransform&, std::uint32_t) { clip->end(); }, getModelViewTransform());
    renderer->popGroup();
}

} // namespace platform
