#pragma once

#include "platform/base/AffineTransform.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/scene/Scheduler.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class Action;
class ActionManager;
class EventDispatcher;
class NodeBody;
class PhysicsBody;
class Renderer;
class Scene;
class Touch;

// A node of the scene tree: transform, colour, children, lifecycle, and the actions
// and schedules that run on it. Every property accessor is virtual so subclasses can
// follow changes.
//
// Children are ordered by local z, and among equal z by arrival: every addChild and
// every setLocalZOrder gives the child a fresh arrival number, so it goes after the
// children already at its z. Drawing and touch priority follow that order.
//
// A node is running between onEnter and onExit. Its actions and schedules run only
// while it is running; onExit pauses them and onEnter resumes them. cleanup() stops
// them for the node and all its descendants.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Flags passed down the visit.
    static constexpr std::uint32_t FLAGS_TRANSFORM_DIRTY = 1u << 0;
    static constexpr std::uint32_t FLAGS_CONTENT_SIZE_DIRTY = 1u << 1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Position, in the parent's space.
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const;
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x);
    virtual float getPositionX() const;
    virtual void setPositionY(float y);
    virtual float getPositionY() const;

    // Anchor point, normalised to the content size.
    virtual void setAnchorPoint(const Vec2& anchorPoint);
    virtual const Vec2& getAnchorPoint() const;
    virtual const Vec2& getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& contentSize);
    virtual const Size& getContentSize() const;
    // When set, the position places the bottom-left corner instead of the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const;

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    // The X scale; meaningful when both scales are equal.
    virtual float getScale() const;
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const;
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const;
    // Degrees, clockwise.
    virtual void setRotation(float rotation);
    virtual float getRotation() const;

    virtual void setVisible(bool visible);
    virtual bool isVisible() const;

    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const;
    virtual void setGlobalZOrder(float globalZOrder);
    virtual float getGlobalZOrder() const;

    virtual void setTag(int tag);
    virtual int getTag() const;
    virtual void setName(const std::string& name);
    virtual const std::string& getName() const;

    // Opacity and colour. The displayed value is the real one times the parent's
    // displayed value / 255 when the parent cascades, else the real one.
    virtual void setOpacity(std::uint8_t opacity);
    virtual std::uint8_t getOpacity() const;
    virtual std::uint8_t getDisplayedOpacity() const;
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual bool isCascadeOpacityEnabled() const;
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const;
    virtual const Color3B& getDisplayedColor() const;
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    virtual bool isCascadeColorEnabled() const;

    // Children. addChild(child) keeps the child's own local z.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Room for that many children in all, for a caller about to add them.
    void reserveChildren(std::size_t count) { _children.reserve(count); }
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    // In drawing order.
    virtual const Vector<Node*>& getChildren() const;
    virtual std::size_t getChildrenCount() const;
    virtual Node* getParent() const;
    // The scene this node is under (itself when it is one), or null.
    virtual Scene* getScene() const;
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Lifecycle. Overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops every action and schedule of this node and of all its descendants.
    virtual void cleanup();
    virtual bool isRunning() const;
    // Called by the base onEnterTransitionDidFinish, after the node is marked.
    void setOnEnterTransitionDidFinishCallback(std::function<void()> callback);
    const std::function<void()>& getOnEnterTransitionDidFinishCallback() const;

    // Actions, run by the director's action manager.
    virtual Action* runAction(Action* action);
    virtual void stopAllActions();
    virtual void stopAction(Action* action);
    virtual void stopActionByTag(int tag);
    virtual Action* getActionByTag(int tag) const;
    virtual std::size_t getNumberOfRunningActions() const;
    virtual void setActionManager(ActionManager* actionManager);
    virtual ActionManager* getActionManager() const;

    // Schedules, run by the director's scheduler.
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(SchedulerFunc callback, const std::string& key);
    void schedule(SchedulerFunc callback, float interval, const std::string& key);
    void schedule(SchedulerFunc callback, float interval, unsigned int repeat, float delay, const std::string& key);
    void scheduleOnce(SchedulerFunc callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    virtual void setScheduler(Scheduler* scheduler);
    virtual Scheduler* getScheduler() const;
    // Pauses and resumes this node's actions, schedules (not its children's).
    virtual void pause();
    virtual void resume();

    virtual EventDispatcher* getEventDispatcher() const;

    // Transforms. World space is the space of the tree's root.
    virtual const AffineTransform& getNodeToParentTransform() const;
    virtual AffineTransform getParentToNodeTransform() const;
    virtual AffineTransform getNodeToWorldTransform() const;
    virtual AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The box around the transformed content rectangle, in the parent's space.
    virtual Rect getBoundingBox() const;

    // Updates the node-to-world transform of this subtree and draws it: children with
    // local z below 0, then this node, then the other children. With a null renderer
    // only the transforms are updated.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags);
    // The node-to-world transform of the last visit.
    const AffineTransform& getModelViewTransform() const { return _modelViewTransform; }

    // Retains the new body and releases the old one; null removes it. The body hears
    // nodeAttached/nodeDetached here, nodeEntered/nodeExited from onEnter/onExit and
    // nodeTransformChanged from the position, rotation and scale setters.
    virtual void setPhysicsBody(PhysicsBody* body);
    virtual PhysicsBody* getPhysicsBody() const;

    // Increases on every change of any tree's structure or z-orders.
    static std::uint64_t getSceneGraphRevision();
    // Increases on every change to this node or one of its ancestors that may move it in
    // world space: a position, rotation, scale, anchor, content size or parent. A
    // subclass that reports a scale or rotation of its own calls markPlacementChanged
    // when it changes.
    std::uint64_t getWorldPlacementRevision() const;

protected:
    Node();

    // Marks the transform dirty and tells the body, for position, rotation and scale.
    void markPlacementChanged();

    // Called after the displayed opacity or colour changed.
    virtual void updateColor() {}
    // Computes the visit flags for this node and refreshes its world transform.
    std::uint32_t processParentFlags(const AffineTransform& parentTransform, std::uint32_t parentFlags);

private:
    void insertChild(Node* child, int localZOrder);
    // Takes the child through onExit and, when asked, cleanup, while it is still attached.
    void takeChildOffStage(Node* child, bool cleanup);
    // Out of line, so that entering a node without children stays a short call.
    void enterChildren();
    void forgetChild(Node* child);
    void sortChildrenIfNeeded() const;
    void markTransformDirty();
    // The node's place in world space changed with its parent.
    void markParentChanged();
    void markSceneGraphChanged();
    void renewArrival();
    bool isAncestorOrSelf(const Node* node) const;
    void updateCascadeOpacity();
    void updateCascadeColor();
    // The displayed values under a new parent, updated only where they change.
    void inheritDisplayedValues(std::uint8_t parentOpacity, const Color3B& parentColor);

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    bool _ignoreAnchorPointForPosition = false;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _visible = true;

    int _localZOrder = 0;
    std::uint64_t _orderOfArrival = 0;
    float _globalZOrder = 0.0f;
    int _tag = INVALID_TAG;
    std::string _name;

    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    mutable Vector<Node*> _children;
    mutable bool _childrenSorted = true;
    Node* _parent = nullptr;

    bool _running = false;
    bool _transitionFinished = false;
    std::function<void()> _onEnterTransitionDidFinishCallback;

    mutable AffineTransform _transform;
    // The transform revision of the latest change to this node's own placement; 1 is the
    // revision before any change.
    std::uint64_t _placementRevision = 1;
    mutable bool _transformDirty = true;
    bool _transformUpdated = true;
    bool _contentSizeDirty = true;
    AffineTransform _modelViewTransform;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    // The same object twice: the body as given, and as the interface the node talks
    // to, so this module never calls into the physics module's classes.
    PhysicsBody* _physicsBody = nullptr;
    NodeBody* _body = nullptr;
};

} // namespace platform
