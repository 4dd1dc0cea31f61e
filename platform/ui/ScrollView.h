#pragma once

#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/scene/Touch.h"
#include "platform/ui/TouchLayer.h"

namespace platform {

class Event;
class ScrollViewDelegate;

// A view of a larger container, moved by dragging. Its children are clipped to the
// view rectangle.
//
// The content offset is the container's position: (0, 0) puts the content's
// bottom-left corner at the view's; the offset runs from minContainerOffset()
// (view size − content size) to maxContainerOffset() (0, 0). Bounceable views take
// any offset and spring back after a drag; others clamp every offset.
//
// Animated offsets and coasting are actions of the view (stopAllActions ends them);
// they advance in the action phase of every tick from the frame after they start.
//
// Touch: the first finger in the view starts a drag; it scrolls once it has travelled
// DRAG_THRESHOLD points (the movement that crosses the threshold is not applied).
// Released after scrolling, the view coasts: every frame the offset moves by the last
// step, which shrinks by DECELERATION_FACTOR, until the step is at most
// DECELERATION_STOP_DISTANCE or the view has run past its bounds by more than
// BOUNCE_OVERRUN_FACTOR of its size; then it springs back within its bounds over
// BOUNCE_DURATION. A second finger ends the drag and records the pinch baseline.
class ScrollView : public TouchLayer {
public:
    enum class Direction { HORIZONTAL, VERTICAL, BOTH };

    static constexpr float DRAG_THRESHOLD = 7.0f;
    static constexpr float DECELERATION_FACTOR = 0.95f;
    static constexpr float DECELERATION_STOP_DISTANCE = 1.0f;
    static constexpr float BOUNCE_OVERRUN_FACTOR = 0.2f;
    static constexpr float BOUNCE_DURATION = 0.15f;

    // A null container becomes an empty layer of the window's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    ~ScrollView() override;

    const Size& getViewSize() const { return _viewSize; }
    virtual void setViewSize(const Size& size);
    Node* getContainer() const { return _container; }
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }

    Vec2 getContentOffset() const;
    // Animated: over BOUNCE_DURATION. A new offset replaces one being animated.
    virtual void setContentOffset(const Vec2& offset, bool animated = false);
    // Moves at a constant speed, reporting every frame; a duration <= 0 sets at once.
    virtual void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    bool isDecelerating() const;
    void stopDeceleration();

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    const Vector<Touch*>& getTouches() const { return _touches; }
    // Where the drag's finger was last applied, in the view's space.
    const Vec2& getTouchPoint() const { return _touchPoint; }
    // The distance between two fingers in container space when the second came down.
    float getTouchLength() const { return _touchLength; }
    // Forgets any touch in progress: drag, moved state and the touch list.
    void resetTouches();

    // Not owned.
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    // The view rectangle in world space.
    Rect getViewRect() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) override;

protected:
    ScrollView() = default;

private:
    friend class ContentOffsetTo;
    friend class ScrollDeceleration;

    Vec2 clampOffset(const Vec2& offset) const;
    // The offset itself when bounceable, else clamped.
    Vec2 allowedOffset(const Vec2& offset) const;
    // Moves the container without clamping and reports the change.
    void moveContainer(const Vec2& offset);
    void stopOffsetAnimation();
    // One frame of coasting; false once the view has come to rest.
    bool decelerate();
    void relocateContainer();
    void dropTouch(Touch* touch, bool decelerateAfter);

    Size _viewSize;
    Node* _container = nullptr;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    ScrollViewDelegate* _delegate = nullptr;

    Vector<Touch*> _touches;
    bool _dragging = false;
    bool _touchMoved = false;
    Vec2 _touchPoint;
    Vec2 _dragStartLocation;
    Vec2 _scrollDistance;
    float _touchLength = 0.0f;
};

} // namespace platform
