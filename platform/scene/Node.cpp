/*
 * Keeps a tree of nodes and carries transforms, opacity, colour, lifecycle calls and drawing down
 * through it. Placement setters store a value and mark the cached matrix stale; it is rebuilt when
 * next read, and the visit joins it to the parent's on the way down. Lifecycle hooks may change
 * the tree while it is being walked, so those walks use a retained snapshot and mostly recheck the
 * parent. Two counters shared by all nodes let callers notice changes of structure or placement.
 * Actions and schedules are handed to managers the node holds until it is destroyed.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/NodeBody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/scene/actions/Action.h"
#include "platform/scene/actions/ActionManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace platform {

namespace {

// Plain integers shared by all nodes, so nodes must be created, moved and linked from one thread.
std::uint64_t g_sceneGraphRevision = 1;
std::uint64_t g_transformRevision = 1;
// Incremented before use, so the first number given is 1 and 0 means the node has not been added
// or reordered yet.
std::uint64_t g_nextArrival = 0;

constexpr double DEGREES_TO_RADIANS = 3.14159265358979323846 / 180.0;
constexpr std::size_t FIRST_CHILDREN_ROOM = 4;
// Up to this many children, one added out of order is put in its place at once; a longer
// list is sorted when next read.
constexpr std::size_t SORTED_INSERT_LIMIT = 256;

// Calls visit on each child of the moment, each kept alive through the walk, so that
// children added or taken away by the calls change neither the walk nor its memory.
// With few children the list of the moment stays on the stack.
template <typename Visit>
void visitChildrenOfTheMoment(const Vector<Node*>& children, Visit&& visit)
{
    constexpr std::size_t ON_STACK = 16;
    const std::size_t count = children.size();
    if (count == 0) {
        return;
    }
    Node* onStack[ON_STACK];
    std::vector<Node*> onHeap;
    Node** moment = onStack;
    if (count > ON_STACK) {
        onHeap.resize(count);
        moment = onHeap.data();
    }
    // All of them are retained before the first call, because visiting one child may drop the last
    // other reference to a later one.
    for (std::size_t i = 0; i < count; ++i) {
        moment[i] = children[i];
        moment[i]->retain();
    }
    // A child taken away by an earlier call is still visited here, so a visitor that cares must
    // compare the child's parent itself.
    for (std::size_t i = 0; i < count; ++i) {
        visit(moment[i]);
    }
    for (std::size_t i = 0; i < count; ++i) {
        moment[i]->release();
    }
}

// The product is computed as int, at most 255 * 255 = 65025, and the division rounds down: own 200
// under parent 128 gives 25600 / 255 = 100. A parent of 255 leaves the own value unchanged, so the
// division is skipped.
std::uint8_t blendedOpacity(std::uint8_t own, std::uint8_t parent)
{
    return parent == 255 ? own : static_cast<std::uint8_t>(own * parent / 255);
}

// Works channel by channel and rounds down like the opacity: a red of 200 under a parent red of
// 100 gives 20000 / 255 = 78.
Color3B blendedColor(const Color3B& own, const Color3B& parent)
{
    return Color3B(static_cast<std::uint8_t>(own.r * parent.r / 255), static_cast<std::uint8_t>(own.g * parent.g / 255),
                   static_cast<std::uint8_t>(own.b * parent.b / 255));
}

} // namespace

std::uint64_t Node::getSceneGraphRevision()
{
    return g_sceneGraphRevision;
}

// The three managers are taken from the director once and held, so that the destructor can still
// unregister the node from them. The director must therefore be able to supply them before a node
// is created.
Node::Node()
{
    Director* director = Director::getInstance();
    assignRetained(_scheduler, director->getScheduler());
    assignRetained(_actionManager, director->getActionManager());
    assignRetained(_eventDispatcher, director->getEventDispatcher());
}

// Children held elsewhere outlive this node, so their parent pointers are cleared before the list
// lets go of them. The managers are told to forget this node before they are released, otherwise
// they would keep a target that no longer exists.
Node::~Node()
{
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->markParentChanged();
    }
    _children.clear();
    if (_body != nullptr) {
        _body->nodeDetached(this);
        _body->release();
    }
    if (_actionManager != nullptr) {
        _actionManager->removeAllActionsFromTarget(this);
    }
    if (_scheduler != nullptr) {
        _scheduler->unscheduleAllForTarget(this);
    }
    if (_eventDispatcher != nullptr) {
        _eventDispatcher->removeEventListenersForTarget(this);
    }
    safeRelease(_actionManager);
    safeRelease(_scheduler);
    safeRelease(_eventDispatcher);
}

Node* Node::create()
{
    auto* node = new (std::nothrow) Node();
    return autoreleaseIfInitialized(node, node != nullptr && node->init());
}

bool Node::init()
{
    return true;
}

// ---- properties ----

void Node::markTransformDirty()
{
    // Two flags, because they are cleared at different moments: _transformDirty when the matrix is
    // rebuilt, _transformUpdated at the next visit. With one flag, reading the matrix between two
    // frames would hide the change from the visit.
    _transformDirty = true;
    _transformUpdated = true;
    _placementRevision = ++g_transformRevision;
}

// The matrix to the parent does not depend on who the parent is, so it stays valid; only the
// revision has to move.
void Node::markParentChanged()
{
    _placementRevision = ++g_transformRevision;
}

// Takes the highest revision on the path to the root. With 5 here, 9 on the parent and 7 above it
// the result is 9, and since numbers come from one rising counter, the next change on that path
// gives a higher one.
std::uint64_t Node::getWorldPlacementRevision() const
{
    std::uint64_t revision = _placementRevision;
    for (const Node* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        revision = std::max(revision, ancestor->_placementRevision);
    }
    return revision;
}

// Anchor and content size setters call markTransformDirty directly instead, so the body is not
// told about those.
void Node::markPlacementChanged()
{
    markTransformDirty();
    if (_body != nullptr) {
        _body->nodeTransformChanged(this);
    }
}

void Node::markSceneGraphChanged()
{
    ++g_sceneGraphRevision;
}

void Node::setPosition(const Vec2& position)
{
    // An equal value returns without a trace: no new revision and no call to the body.
    if (_position != position) {
        _position = position;
        markPlacementChanged();
    }
}

// This overload and the X and Y setters all end in the virtual Vec2 overload, so a subclass that
// overrides that one sees each of these changes.
void Node::setPosition(float x, float y)
{
    setPosition(Vec2(x, y));
}

const Vec2& Node::getPosition() const
{
    return _position;
}

void Node::getPosition(float* x, float* y) const
{
    *x = _position.x;
    *y = _position.y;
}

void Node::setPositionX(float x)
{
    setPosition(Vec2(x, _position.y));
}

float Node::getPositionX() const
{
    return _position.x;
}

void Node::setPositionY(float y)
{
    setPosition(Vec2(_position.x, y));
}

float Node::getPositionY() const
{
    return _position.y;
}

void Node::setAnchorPoint(const Vec2& anchorPoint)
{
    if (_anchorPoint != anchorPoint) {
        _anchorPoint = anchorPoint;
        // Derived from both the anchor and the content size, so both setters recompute it. A 200
        // by 100 node with anchor (0.5, 0.5) gets (100, 50).
        _anchorPointInPoints = Vec2(_contentSize.width * anchorPoint.x, _contentSize.height * anchorPoint.y);
        markTransformDirty();
    }
}

const Vec2& Node::getAnchorPoint() const
{
    return _anchorPoint;
}

const Vec2& Node::getAnchorPointInPoints() const
{
    return _anchorPointInPoints;
}

void Node::setContentSize(const Size& contentSize)
{
    if (_contentSize != contentSize) {
        _contentSize = contentSize;
        _anchorPointInPoints = Vec2(contentSize.width * _anchorPoint.x, contentSize.height * _anchorPoint.y);
        _contentSizeDirty = true;
        markTransformDirty();
    }
}

const Size& Node::getContentSize() const
{
    return _contentSize;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (_ignoreAnchorPointForPosition != ignore) {
        _ignoreAnchorPointForPosition = ignore;
        markTransformDirty();
    }
}

bool Node::isIgnoreAnchorPointForPosition() const
{
    return _ignoreAnchorPointForPosition;
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    if (_scaleX != scaleX || _scaleY != scaleY) {
        _scaleX = scaleX;
        _scaleY = scaleY;
        markPlacementChanged();
    }
}

float Node::getScale() const
{
    return _scaleX;
}

// Goes through the two-value setScale, as setScaleY and the uniform setter do, so overriding that
// one is enough to follow the scale.
void Node::setScaleX(float scaleX)
{
    setScale(scaleX, _scaleY);
}

float Node::getScaleX() const
{
    return _scaleX;
}

void Node::setScaleY(float scaleY)
{
    setScale(_scaleX, scaleY);
}

float Node::getScaleY() const
{
    return _scaleY;
}

void Node::setRotation(float rotation)
{
    if (_rotation != rotation) {
        _rotation = rotation;
        markPlacementChanged();
    }
}

float Node::getRotation() const
{
    return _rotation;
}

void Node::setVisible(bool visible)
{
    if (_visible != visible) {
        _visible = visible;
        if (visible) {
            markTransformDirty(); // the world transform went stale while hidden
        }
    }
}

bool Node::isVisible() const
{
    return _visible;
}

void Node::renewArrival()
{
    _orderOfArrival = ++g_nextArrival;
}

// There is no check for an equal value: setting the same order again still renews the arrival and
// moves the node behind its equals, so it is drawn after them. The parent's list is only flagged
// here and sorted when next read, which keeps a loop of such calls cheap.
void Node::setLocalZOrder(int localZOrder)
{
    _localZOrder = localZOrder;
    renewArrival();
    if (_parent != nullptr) {
        _parent->_childrenSorted = false;
    }
    markSceneGraphChanged();
}

int Node::getLocalZOrder() const
{
    return _localZOrder;
}

void Node::setGlobalZOrder(float globalZOrder)
{
    if (_globalZOrder != globalZOrder) {
        _globalZOrder = globalZOrder;
        markSceneGraphChanged();
    }
}

float Node::getGlobalZOrder() const
{
    return _globalZOrder;
}

void Node::setTag(int tag)
{
    _tag = tag;
}

int Node::getTag() const
{
    return _tag;
}

void Node::setName(const std::string& name)
{
    _name = name;
}

const std::string& Node::getName() const
{
    return _name;
}

// ---- opacity and colour ----

void Node::setOpacity(std::uint8_t opacity)
{
    _realOpacity = opacity;
    updateCascadeOpacity();
}

std::uint8_t Node::getOpacity() const
{
    return _realOpacity;
}

std::uint8_t Node::getDisplayedOpacity() const
{
    return _displayedOpacity;
}

// A parent that does not cascade counts as 255, the value that leaves the node's own opacity
// unchanged. Only the direct parent is asked, as its displayed value already includes what it
// inherits.
void Node::updateCascadeOpacity()
{
    bool inherits = _parent != nullptr && _parent->isCascadeOpacityEnabled();
    updateDisplayedOpacity(inherits ? _parent->getDisplayedOpacity() : 255);
}

void Node::inheritDisplayedValues(std::uint8_t parentOpacity, const Color3B& parentColor)
{
    // Each node's displayed values already follow its own parent's, so a node whose
    // values stay the same leaves its whole subtree as it is.
    if (blendedOpacity(_realOpacity, parentOpacity) != _displayedOpacity) {
        updateDisplayedOpacity(parentOpacity);
    }
    // Under a white parent the displayed colour is simply the real one, so the three divisions are
    // avoided in the common case.
    const bool colorStays = parentColor == Color3B::WHITE ? _realColor == _displayedColor
                                                          : blendedColor(_realColor, parentColor) == _displayedColor;
    if (!colorStays) {
        updateDisplayedColor(parentColor);
    }
}

// Stores the new value before updateColor, so an override reads the current one. The recursion
// goes on only below nodes that cascade; under one that does not, the children keep what they
// have.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity)
{
    _displayedOpacity = blendedOpacity(_realOpacity, parentOpacity);
    updateColor();
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedOpacity(_displayedOpacity);
        }
    }
}

// This node's own displayed opacity is unaffected; only the children change. Switching off passes
// them 255, which brings each back to its own real opacity.
void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled) {
        return;
    }
    _cascadeOpacityEnabled = enabled;
    for (Node* child : _children) {
        child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
    }
}

bool Node::isCascadeOpacityEnabled() const
{
    return _cascadeOpacityEnabled;
}

void Node::setColor(const Color3B& color)
{
    _realColor = color;
    updateCascadeColor();
}

const Color3B& Node::getColor() const
{
    return _realColor;
}

const Color3B& Node::getDisplayedColor() const
{
    return _displayedColor;
}

void Node::updateCascadeColor()
{
    bool inherits = _parent != nullptr && _parent->isCascadeColorEnabled();
    updateDisplayedColor(inherits ? _parent->getDisplayedColor() : Color3B::WHITE);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    _displayedColor = parentColor == Color3B::WHITE ? _realColor : blendedColor(_realColor, parentColor);
    updateColor();
    if (_cascadeColorEnabled) {
        for (Node* child : _children) {
            child->updateDisplayedColor(_displayedColor);
        }
    }
}

// Mirrors the opacity switch, with white as the neutral value that gives the children back their
// own colours.
void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled) {
        return;
    }
    _cascadeColorEnabled = enabled;
    for (Node* child : _children) {
        child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
    }
}

bool Node::isCascadeColorEnabled() const
{
    return _cascadeColorEnabled;
}

// ---- children ----

bool Node::isAncestorOrSelf(const Node* node) const
{
    // Climbs from this node to the root, so the cost is the depth of the tree and not its size.
    for (const Node* current = this; current != nullptr; current = current->_parent) {
        if (current == node) {
            return true;
        }
    }
    return false;
}

// The null test only protects the read of the child's order; insertChild reports the null and
// returns.
void Node::addChild(Node* child)
{
    addChild(child, child != nullptr ? child->_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // Set before the insertion so that the child's onEnter can already see the tag. A child that
    // has a parent will be refused, so its tag is left alone.
    if (child != nullptr && child->_parent == nullptr) {
        child->setTag(tag);
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child != nullptr && child->_parent == nullptr) {
        child->setName(name);
    }
    insertChild(child, localZOrder);
}

// The child must be non-null, without a parent and not an ancestor of this node; otherwise a
// message is printed and the tree stays as it was. The last check prevents a cycle, on which the
// walks up and down the tree would not end.
void Node::insertChild(Node* child, int localZOrder)
{
    if (child == nullptr) {
        std::fprintf(stderr, "Node::addChild: null child\n");
        return;
    }
    if (child->_parent != nullptr) {
        std::fprintf(stderr, "Node::addChild: the child already has a parent\n");
        return;
    }
    if (isAncestorOrSelf(child)) {
        std::fprintf(stderr, "Node::addChild: a node cannot be added under itself\n");
        return;
    }
    child->_localZOrder = localZOrder;
    // Must precede the placement, because a later sort compares arrival numbers among equal
    // orders.
    child->renewArrival();
    // The newest arrival sorts last among equal orders: a child not below the last one
    // keeps the list sorted, and one below it goes after the last child not above it.
    if (_children.empty()) {
        // Most parents hold a few children: room for them at once, not by doubling.
        _children.reserve(FIRST_CHILDREN_ROOM);
        _children.pushBack(child);
    } else if (localZOrder >= _children.back()->_localZOrder) {
        _children.pushBack(child);
    } else if (_childrenSorted && _children.size() < SORTED_INSERT_LIMIT) {
        // Finds the first child with a higher order, which needs a sorted list, hence the test
        // above. Adding order 1 to 0, 1, 1, 5 gives index 3, behind the equals and before the 5.
        const auto place = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                            [](int z, const Node* other) { return z < other->_localZOrder; });
        _children.insert(static_cast<std::size_t>(place - _children.begin()), child);
    } else {
        // Inserting into a long list would shift many entries for each child added; appending
        // leaves one sort for the whole batch.
        _children.pushBack(child);
        _childrenSorted = false;
    }
    child->_parent = this;
    // Besides the matrix, this gives the child a fresh revision, so its world placement reads as
    // changed even under a parent that has not moved for long.
    child->markTransformDirty();
    markSceneGraphChanged();
    // Done before onEnter, so that the hook finds the displayed opacity and colour already
    // following the new parent.
    child->inheritDisplayedValues(_cascadeOpacityEnabled ? _displayedOpacity : 255,
                                  _cascadeColorEnabled ? _displayedColor : Color3B::WHITE);
    // A parent that is already running brings the child on at once. If the parent's transition has
    // not finished yet, the child gets that call later, together with its siblings.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

// Looks at direct children only and in drawing order, so with duplicate tags the one drawn first
// is returned. Reading the list may sort it.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : getChildren()) {
        if (child->getTag() == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : getChildren()) {
        if (child->getName() == name) {
            return child;
        }
    }
    return nullptr;
}

// Const, yet it may rearrange the mutable list. A caller holding iterators or indexes into
// getChildren() must not rely on them after an order change followed by another read.
void Node::sortChildrenIfNeeded() const
{
    if (_childrenSorted) {
        return;
    }
    const auto before = [](const Node* a, const Node* b) {
        return a->_localZOrder != b->_localZOrder ? a->_localZOrder < b->_localZOrder
                                                  : a->_orderOfArrival < b->_orderOfArrival;
    };
    // The order is total, so either sort gives the same list; a short one, mostly in
    // order already, is sorted faster by insertion.
    constexpr std::size_t INSERTION_SORT_LIMIT = 16;
    if (_children.size() <= INSERTION_SORT_LIMIT) {
        for (auto next = _children.begin(); next != _children.end(); ++next) {
            // The part before next is sorted already; the rotation moves *next to its place and
            // shifts the rest right by one. For orders 1, 3, 2 the last step finds the 3 and turns
            // the list into 1, 2, 3. On the first pass the range is empty and nothing moves.
            std::rotate(std::upper_bound(_children.begin(), next, *next, before), next, next + 1);
        }
    } else {
        std::sort(_children.begin(), _children.end(), before);
    }
    _childrenSorted = true;
}

const Vector<Node*>& Node::getChildren() const
{
    sortChildrenIfNeeded();
    return _children;
}

std::size_t Node::getChildrenCount() const
{
    return _children.size();
}

Node* Node::getParent() const
{
    return _parent;
}

// Climbs through virtual calls, so an override can end the search with its own answer. The base
// answer at a root without a parent is null.
Scene* Node::getScene() const
{
    return _parent != nullptr ? _parent->getScene() : nullptr;
}

void Node::reorderChild(Node* child, int localZOrder)
{
    // A child of another parent is ignored, since its order matters only in that parent's list.
    if (child != nullptr && child->_parent == this) {
        child->setLocalZOrder(localZOrder);
    }
}

void Node::sortAllChildren()
{
    sortChildrenIfNeeded();
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent != nullptr) {
        _parent->removeChild(this, cleanup);
    }
}

// The exit hooks run only if this node is running, matching the enter calls made by insertChild.
// Without cleanup the child's actions and schedules are merely paused by onExit and continue once
// it enters again under a running parent.
void Node::takeChildOffStage(Node* child, bool cleanup)
{
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
}

// The parent is cleared first, then the neutral values 255 and white undo what was inherited, so
// the displayed opacity and colour of the detached child equal its real ones.
void Node::forgetChild(Node* child)
{
    child->_parent = nullptr;
    child->markParentChanged();
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (child == nullptr || child->_parent != this) {
        return;
    }
    child->retain(); // the hooks below may drop other references
    takeChildOffStage(child, cleanup);
    // A hook may have removed the child already, or moved it under another parent. Without this
    // second check the child would be detached from its new place.
    if (child->_parent == this) {
        forgetChild(child);
        _children.eraseObject(child);
        markSceneGraphChanged();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    // An unknown tag gives null, which removeChild ignores.
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    removeChild(getChildByName(name), cleanup);
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // The hooks may add or remove children, so the walk runs over a copy and the list itself is
    // rebuilt afterwards.
    Vector<Node*> leaving = _children;
    for (Node* child : leaving) {
        // The hook of an earlier child may have removed this one, which then has had its exit
        // calls already.
        if (child->_parent == this) {
            takeChildOffStage(child, cleanup);
        }
    }
    // Children added by the hooks above stay.
    std::unordered_set<const Node*> left(leaving.begin(), leaving.end());
    Vector<Node*> staying;
    for (Node* child : _children) {
        if (child->_parent != this) {
            continue;
        }
        if (left.count(child) != 0) {
            forgetChild(child);
        } else {
            staying.pushBack(child);
        }
    }
    // The children that stay keep their relative order, so _childrenSorted remains true if it was
    // true before.
    _children = std::move(staying);
    markSceneGraphChanged();
}

// ---- lifecycle ----

void Node::onEnter()
{
    // Both flags are set before any child enters. A child added by a hook during the walk is then
    // entered by insertChild itself, and as the snapshot does not contain it, it is not entered
    // twice. Its transition call waits for onEnterTransitionDidFinish.
    _transitionFinished = false;
    _running = true;
    resume();
    if (!_children.empty()) {
        enterChildren();
    }
    // The body is told last, when the children present at the start have entered.
    if (_body != nullptr) {
        _body->nodeEntered(this);
    }
}

void Node::enterChildren()
{
    visitChildrenOfTheMoment(getChildren(), [this](Node* child) {
        // Skips a child that the onEnter of a sibling has removed in the meantime.
        if (child->_parent == this) {
            child->onEnter();
        }
    });
}

void Node::onEnterTransitionDidFinish()
{
    _transitionFinished = true;
    if (_onEnterTransitionDidFinishCallback) {
        // A copy is called because the callback may set a new callback on this node, which would
        // destroy the stored function while it runs.
        auto callback = _onEnterTransitionDidFinishCallback;
        callback();
    }
    visitChildrenOfTheMoment(getChildren(), [this](Node* child) {
        if (child->_parent == this) {
            child->onEnterTransitionDidFinish();
        }
    });
}

// Only passes the call on to the children; the node itself stays running until onExit.
void Node::onExitTransitionDidStart()
{
    visitChildrenOfTheMoment(getChildren(), [this](Node* child) {
        if (child->_parent == this) {
            child->onExitTransitionDidStart();
        }
    });
}

// The body hears of the exit while the node still counts as running. _running turns false before
// the children leave, so a child added by their hooks is not entered under a node that is going
// away.
void Node::onExit()
{
    if (_body != nullptr) {
        _body->nodeExited(this);
    }
    pause();
    _running = false;
    visitChildrenOfTheMoment(getChildren(), [this](Node* child) {
        if (child->_parent == this) {
            child->onExit();
        }
    });
}

void Node::cleanup()
{
    // The node's own work stops before that of its children. Unlike the enter and exit walks there
    // is no parent check, so a child detached along the way is still cleaned up.
    stopAllActions();
    unscheduleAllCallbacks();
    visitChildrenOfTheMoment(getChildren(), [](Node* child) { child->cleanup(); });
}

bool Node::isRunning() const
{
    return _running;
}

void Node::setOnEnterTransitionDidFinishCallback(std::function<void()> callback)
{
    _onEnterTransitionDidFinishCallback = std::move(callback);
}

const std::function<void()>& Node::getOnEnterTransitionDidFinishCallback() const
{
    return _onEnterTransitionDidFinishCallback;
}

// ---- actions ----

Action* Node::runAction(Action* action)
{
    // On a node that is not running the action is added paused, and resume() in onEnter starts it.
    // The argument is returned even when it is null, so callers can chain on it.
    if (action != nullptr && _actionManager != nullptr) {
        _actionManager->addAction(action, this, !_running);
    }
    return action;
}

void Node::stopAllActions()
{
    if (_actionManager != nullptr) {
        _actionManager->removeAllActionsFromTarget(this);
    }
}

void Node::stopAction(Action* action)
{
    if (action != nullptr && _actionManager != nullptr) {
        _actionManager->removeAction(action);
    }
}

void Node::stopActionByTag(int tag)
{
    if (_actionManager != nullptr) {
        _actionManager->removeActionByTag(tag, this);
    }
}

Action* Node::getActionByTag(int tag) const
{
    return _actionManager != nullptr ? _actionManager->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const
{
    return _actionManager != nullptr ? _actionManager->getNumberOfRunningActionsInTarget(this) : 0;
}

// Actions of the old manager are dropped, not moved to the new one. Null is accepted, which is why
// the other action methods test the manager before using it.
void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager == _actionManager) {
        return;
    }
    if (_actionManager != nullptr) {
        _actionManager->removeAllActionsFromTarget(this);
    }
    assignRetained(_actionManager, actionManager);
}

ActionManager* Node::getActionManager() const
{
    return _actionManager;
}

// ---- schedules ----

void Node::update(float /*dt*/) {}

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The last argument makes the schedule start paused on a node that is not running, so update
    // calls begin once onEnter resumes the target. The selector and callback schedules below do
    // the same.
    _scheduler->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // A repeat of 0 leaves a single call, made after the delay; the interval then has no role.
    schedule(selector, 0.0f, 0, delay);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(selector, this);
}

void Node::schedule(SchedulerFunc callback, const std::string& key)
{
    schedule(std::move(callback), 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(SchedulerFunc callback, float interval, const std::string& key)
{
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

// The key together with this node identifies the schedule, since two std::function objects cannot
// be compared. Stopping it or asking for it later needs the same key.
void Node::schedule(SchedulerFunc callback, float interval, unsigned int repeat, float delay, const std::string& key)
{
    _scheduler->schedule(std::move(callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(SchedulerFunc callback, float delay, const std::string& key)
{
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

void Node::setScheduler(Scheduler* scheduler)
{
    // Null is refused, unlike in setActionManager, because the schedule methods use _scheduler
    // without a test.
    if (scheduler == _scheduler || scheduler == nullptr) {
        return;
    }
    // Schedules are dropped from the old scheduler, not carried over, so the caller has to set
    // them up again.
    _scheduler->unscheduleAllForTarget(this);
    assignRetained(_scheduler, scheduler);
}

Scheduler* Node::getScheduler() const
{
    return _scheduler;
}

void Node::pause()
{
    _scheduler->pauseTarget(this);
    if (_actionManager != nullptr) {
        _actionManager->pauseTarget(this);
    }
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    if (_actionManager != nullptr) {
        _actionManager->resumeTarget(this);
    }
}

EventDispatcher* Node::getEventDispatcher() const
{
    return _eventDispatcher;
}

// ---- transforms ----

const AffineTransform& Node::getNodeToParentTransform() const
{
    if (_transformDirty) {
        Vec2 translation = _position;
        if (_ignoreAnchorPointForPosition) {
            // The last step below subtracts the anchor offset, so adding it here makes the
            // position place the corner. Without scale or rotation, position (10, 20) and anchor
            // offset (100, 50) give (110, 70) here and a final translation of (10, 20).
            translation += _anchorPointInPoints;
        }
        float cosine = 1.0f;
        float sine = 0.0f;
        // An unrotated node skips the trigonometry and keeps an exact 1 and 0.
        if (_rotation != 0.0f) {
            double radians = static_cast<double>(_rotation) * DEGREES_TO_RADIANS;
            cosine = static_cast<float>(std::cos(radians));
            sine = static_cast<float>(std::sin(radians));
        }
        // Scale, then rotate clockwise, about the anchor point.
        _transform.a = cosine * _scaleX;
        // The minus sign makes positive angles clockwise with y pointing up: at 90 degrees the
        // point (1, 0) turns to (0, -1).
        _transform.b = -sine * _scaleX;
        _transform.c = sine * _scaleY;
        _transform.d = cosine * _scaleY;
        // Chosen so that the anchor lands exactly on the translation. With scale 2, anchor offset
        // (100, 50) and translation (300, 200), tx is 300 - 200 = 100 and ty is 200 - 100 = 100;
        // the anchor then maps to 2 * 100 + 100 = 300 in x.
        _transform.tx = translation.x - (_transform.a * _anchorPointInPoints.x + _transform.c * _anchorPointInPoints.y);
        _transform.ty = translation.y - (_transform.b * _anchorPointInPoints.x + _transform.d * _anchorPointInPoints.y);
        _transformDirty = false;
    }
    return _transform;
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().inverse();
}

// Multiplies each ancestor in from the left up to the root, so it reflects the current properties.
// getModelViewTransform is cheaper but only as recent as the last visit.
AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        transform = ancestor->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // The anchor offset is taken off in node space, after the conversion, so a world point lying
    // on the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const
{
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, _contentSize));
}

// ---- visit ----

std::uint32_t Node::processParentFlags(const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    // The parent's flags are passed on with this node's own added, so a moved parent makes its
    // whole visible subtree recompute its world transforms.
    std::uint32_t flags = parentFlags;
    if (_transformUpdated) {
        flags |= FLAGS_TRANSFORM_DIRTY;
    }
    if (_contentSizeDirty) {
        flags |= FLAGS_CONTENT_SIZE_DIRTY;
    }
    if ((flags & FLAGS_TRANSFORM_DIRTY) != 0) {
        _modelViewTransform = parentTransform.concat(getNodeToParentTransform());
    }
    // Cleared once they are in the returned flags, so a second call before another change reports
    // only what the parent passes. It belongs once in each visit.
    _transformUpdated = false;
    _contentSizeDirty = false;
    return flags;
}

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags)
{
    // Leaves the whole subtree out and keeps the pending flags, which are used at the first visit
    // after the node is shown.
    if (!_visible) {
        return;
    }
    std::uint32_t flags = processParentFlags(parentTransform, parentFlags);
    sortChildrenIfNeeded();
    // Indexes, not iterators: a draw may add children.
    std::size_t index = 0;
    // With orders -2, -1, 0, 3 the first two are visited here, then the node draws itself, and the
    // loop below goes on from the same index with 0 and 3.
    for (; index < _children.size() && _children[index]->_localZOrder < 0; ++index) {
        _children[index]->visit(renderer, _modelViewTransform, flags);
    }
    if (renderer != nullptr) {
        draw(renderer, _modelViewTransform, flags);
    }
    for (; index < _children.size(); ++index) {
        _children[index]->visit(renderer, _modelViewTransform, flags);
    }
}

void Node::draw(Renderer* /*renderer*/, const AffineTransform& /*transform*/, std::uint32_t /*flags*/) {}

// ---- physics ----

void Node::setPhysicsBody(PhysicsBody* body)
{
    if (body == _physicsBody) {
        return;
    }
    // The new body is stored and retained before the old one hears of the detachment, so a
    // callback that reads this node already finds the new body. The new one is attached last, so
    // the two are not attached at the same time.
    NodeBody* old = _body;
    NodeBody* incoming = NodeBody::ofPhysicsBody(body);
    _physicsBody = body;
    _body = incoming;
    if (incoming != nullptr) {
        incoming->retain();
    }
    if (old != nullptr) {
        old->nodeDetached(this);
        old->release();
    }
    if (incoming != nullptr) {
        incoming->nodeAttached(this);
    }
}

PhysicsBody* Node::getPhysicsBody() const
{
    return _physicsBody;
}

} // namespace platform
