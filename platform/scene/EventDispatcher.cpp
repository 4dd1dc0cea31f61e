/*
 * Keeps listeners in two lists per listener ID, one for fixed priorities and one for scene-graph
 * nodes, and delivers events to them in order. Registering only marks a list as unsorted; the
 * sorting waits until an event needs that list. Delivery walks a copy of the ordered list, so
 * callbacks may add or remove listeners, and canHear is asked again just before each call. Touches
 * pass first through the one-by-one listeners, which may claim and swallow them, and the rest go
 * on to the all-at-once listeners.
 */
#include "platform/scene/EventDispatcher.h"

#include "platform/scene/EventCustom.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/EventListenerCustom.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/EventListenerTouchAllAtOnce.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <tuple>

namespace platform {

namespace {

// Numbers every node of the tree in drawing order: children below z 0, the node,
// then the other children.
void numberInDrawingOrder(const Node* node, std::unordered_map<const Node*, std::size_t>& order)
{
    const Vector<Node*>& children = node->getChildren();
    // Relies on the children being sorted by local z, since the loop stops at the first one not
    // below 0. For leaf children at z -1, 0 and 2 under a root, the numbers are 0 for the first, 1
    // for the root, then 2 and 3.
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
        numberInDrawingOrder(*child, order);
    }
    // The map's size before the insertion is the next free number, so numbering runs on through
    // the recursion without a separate counter.
    order.emplace(node, order.size());
    for (; child != children.end(); ++child) {
        numberInDrawingOrder(*child, order);
    }
}

template <typename Callback, typename... Args>
void callCopy(const Callback& callback, Args&&... args)
{
    Callback copy = callback; // a callback may replace itself while it runs
    // A listener may leave some callbacks unset; those are passed over.
    if (copy) {
        copy(std::forward<Args>(args)...);
    }
}

// Serves the phases after BEGAN, which dispatchTouchEvent handles itself because onTouchBegan
// returns whether the touch is claimed.
const EventListenerTouchOneByOne::TouchCallback& phaseCallback(const EventListenerTouchOneByOne& listener,
                                                               TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::MOVED:
        return listener.onTouchMoved;
    case TouchPhase::ENDED:
        return listener.onTouchEnded;
    default:
        return listener.onTouchCancelled;
    }
}

const EventListenerTouchAllAtOnce::TouchesCallback& phaseCallback(const EventListenerTouchAllAtOnce& listener,
                                                                  TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::BEGAN:
        return listener.onTouchesBegan;
    case TouchPhase::MOVED:
        return listener.onTouchesMoved;
    case TouchPhase::ENDED:
        return listener.onTouchesEnded;
    default:
        return listener.onTouchesCancelled;
    }
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    // Gives back the reference addListener took on each registered listener.
    removeAllEventListeners();
    safeRelease(_sceneGraphRoot);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (node == nullptr) {
        std::fprintf(stderr, "EventDispatcher: a scene-graph listener needs a node\n");
        return;
    }
    if (listener != nullptr) {
        listener->_node = node;
        listener->_fixedPriority = 0;
    }
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    // The sign decides whether a listener is called before or after the scene-graph ones, so 0
    // would have no place.
    if (fixedPriority == 0) {
        std::fprintf(stderr, "EventDispatcher: fixed priority 0 is reserved for the scene graph\n");
        return;
    }
    if (listener != nullptr) {
        listener->_node = nullptr;
        listener->_fixedPriority = fixedPriority;
    }
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    // Priority 1 puts the callback after any scene-graph listeners of the same event name.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener* listener)
{
    if (listener == nullptr || listener->_registered || !listener->checkAvailable()) {
        std::fprintf(stderr, "EventDispatcher: listener refused (null, already registered or without callbacks)\n");
        return;
    }
    listener->retain();
    listener->_registered = true;
    // Breaks ties between equal priorities, and between listeners on the same node, in favour of
    // the one registered earlier.
    listener->_registrationOrder = _nextRegistrationOrder++;
    ListenerList& list = _listeners[listener->getListenerID()];
    if (listener->_node != nullptr) {
        list.sceneGraph.push_back(listener);
        // Revisions count from 1 once the tree has been numbered, so 0 matches none of them and
        // forces a sort at the next event.
        list.sceneGraphOrderRevision = 0;
    } else {
        list.fixed.push_back(listener);
        list.fixedSorted = false;
    }
}

void EventDispatcher::unregister(EventListener* listener)
{
    auto it = _listeners.find(listener->getListenerID());
    if (it == _listeners.end()) {
        return;
    }
    auto& entries = listener->_node != nullptr ? it->second.sceneGraph : it->second.fixed;
    auto position = std::find(entries.begin(), entries.end(), listener);
    if (position == entries.end()) {
        return;
    }
    // Erasing keeps the remaining entries in order, so the list needs no new sort.
    entries.erase(position);
    listener->_registered = false;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        // Otherwise a listener registered again later would still hold claims on touches from
        // before.
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    }
    listener->_node = nullptr;
    // Last, because this may free the listener.
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener != nullptr && listener->_registered) {
        unregister(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    // Gathered first, since unregister erases from the very lists walked here.
    std::vector<EventListener*> matching;
    for (auto& entry : _listeners) {
        for (EventListener* listener : entry.second.sceneGraph) {
            if (listener->_node == target) {
                matching.push_back(listener);
            }
        }
    }
    for (EventListener* listener : matching) {
        unregister(listener);
    }
    if (recursive && target != nullptr) {
        for (Node* child : target->getChildren()) {
            removeEventListenersForTarget(child, true);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type)
{
    std::vector<EventListener*> matching;
    for (auto& entry : _listeners) {
        for (auto* entries : {&entry.second.fixed, &entry.second.sceneGraph}) {
            std::copy_if(entries->begin(), entries->end(), std::back_inserter(matching),
                         [type](EventListener* listener) { return listener->getType() == type; });
        }
    }
    for (EventListener* listener : matching) {
        unregister(listener);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    auto it = _listeners.find(eventName);
    if (it == _listeners.end()) {
        return;
    }
    // A copy of both lists, because unregister changes the originals during the loop below.
    std::vector<EventListener*> matching = it->second.fixed;
    matching.insert(matching.end(), it->second.sceneGraph.begin(), it->second.sceneGraph.end());
    for (EventListener* listener : matching) {
        // Event names share the map with the IDs of the other listener kinds, so a name equal to
        // one of those must not remove its listeners.
        if (listener->getType() == EventListener::Type::CUSTOM) {
            unregister(listener);
        }
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all;
    for (auto& entry : _listeners) {
        all.insert(all.end(), entry.second.fixed.begin(), entry.second.fixed.end());
        all.insert(all.end(), entry.second.sceneGraph.begin(), entry.second.sceneGraph.end());
    }
    for (EventListener* listener : all) {
        unregister(listener);
    }
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const
{
    auto it = _listeners.find(listenerID);
    // Removing listeners leaves their map entry behind with empty lists, so finding the entry is
    // not enough.
    return it != _listeners.end() && !(it->second.fixed.empty() && it->second.sceneGraph.empty());
}

void EventDispatcher::setSceneGraphRoot(Node* root)
{
    // Nothing is renumbered here; updateSceneGraphOrder notices the different root when an event
    // next needs the order.
    assignRetained(_sceneGraphRoot, root);
}

void EventDispatcher::updateSceneGraphOrder()
{
    std::uint64_t revision = Node::getSceneGraphRevision();
    // Numbering walks the whole tree, so it is skipped while the root and the node revision are
    // the same as last time. This relies on the revision moving whenever the drawing order
    // changes. A draw-order revision of 0 means nothing has been numbered yet.
    if (_drawOrderRevision != 0 && _drawOrderSource == revision && _drawOrderRoot == _sceneGraphRoot) {
        return;
    }
    _drawOrder.clear();
    if (_sceneGraphRoot != nullptr) {
        numberInDrawingOrder(_sceneGraphRoot, _drawOrder);
    }
    _drawOrderSource = revision;
    _drawOrderRoot = _sceneGraphRoot;
    // Puts every list's stored revision out of date, so each is sorted again when next used.
    ++_drawOrderRevision;
}

Vector<EventListener*> EventDispatcher::orderedListeners(const EventListener::ListenerID& listenerID)
{
    Vector<EventListener*> ordered;
    auto it = _listeners.find(listenerID);
    if (it == _listeners.end()) {
        return ordered;
    }
    ListenerList& list = it->second;
    if (!list.fixedSorted) {
        // Lower priorities come first: 5, -2 and 5 become -2 and then the two fives as registered.
        std::sort(list.fixed.begin(), list.fixed.end(), [](const EventListener* a, const EventListener* b) {
            return std::tie(a->_fixedPriority, a->_registrationOrder) <
                std::tie(b->_fixedPriority, b->_registrationOrder);
        });
        list.fixedSorted = true;
    }
    if (!list.sceneGraph.empty()) {
        updateSceneGraphOrder();
        if (list.sceneGraphOrderRevision != _drawOrderRevision) {
            // Top-most drawn first: higher global z, then later in drawing order. Nodes
            // outside the tree come last, in registration order.
            auto rank = [this](const EventListener* listener) {
                auto found = _drawOrder.find(listener->_node);
                if (found == _drawOrder.end()) {
                    // The sort below is descending, so the registration order is inverted to let
                    // earlier listeners win ties: of orders 3 and 7, ~3 is greater than ~7, and 3
                    // is called first.
                    return std::make_tuple(false, 0.0f, std::size_t {0}, ~listener->_registrationOrder);
                }
                return std::make_tuple(true, listener->_node->getGlobalZOrder(), found->second,
                                       ~listener->_registrationOrder);
            };
            std::sort(list.sceneGraph.begin(), list.sceneGraph.end(),
                      [&rank](const EventListener* a, const EventListener* b) { return rank(a) > rank(b); });
            list.sceneGraphOrderRevision = _drawOrderRevision;
        }
    }
    ordered.reserve(list.fixed.size() + list.sceneGraph.size());
    // The list is sorted and holds no 0, so this point divides it cleanly. Priorities -2, 1 and 5
    // give -2, then the scene-graph listeners, then 1 and 5.
    auto firstPositive = std::find_if(list.fixed.begin(), list.fixed.end(),
                                      [](const EventListener* listener) { return listener->_fixedPriority > 0; });
    std::for_each(list.fixed.begin(), firstPositive, [&ordered](EventListener* l) { ordered.pushBack(l); });
    for (EventListener* listener : list.sceneGraph) {
        ordered.pushBack(listener);
    }
    std::for_each(firstPositive, list.fixed.end(), [&ordered](EventListener* l) { ordered.pushBack(l); });
    return ordered;
}

bool EventDispatcher::canHear(const EventListener* listener) const
{
    // Asked before each call rather than once per event, because an earlier callback may have
    // removed or disabled the listener or taken its node off the stage. Fixed listeners have no
    // node to check.
    return listener->_registered && listener->_enabled && (listener->_node == nullptr || listener->_node->isRunning());
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (event == nullptr) {
        return;
    }
    retain(); // a callback may drop the last outside reference
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        break;
    case Event::Type::KEYBOARD:
        // Switching input off silences keyboard and touch events only; custom and contact events
        // still go out.
        if (_inputEnabled) {
            dispatchToListeners(EventListenerKeyboard::LISTENER_ID, event);
        }
        break;
    case Event::Type::CUSTOM:
        dispatchToListeners(static_cast<EventCustom*>(event)->getEventName(), event);
        break;
    case Event::Type::PHYSICS_CONTACT:
        dispatchToListeners(EventListener::PHYSICS_CONTACT_ID, event);
        break;
    }
    // The event may outlive this call, and should not keep pointing at the last listener's node.
    event->setCurrentTarget(nullptr);
    // Nothing may use a member after this, as it can free the dispatcher.
    release();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    // Lives on the stack and is delivered before this returns, so listeners must not keep a
    // pointer to it.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(const EventListener::ListenerID& listenerID, Event* event)
{
    Vector<EventListener*> listeners = orderedListeners(listenerID);
    for (EventListener* listener : listeners) {
        if (!canHear(listener)) {
            continue;
        }
        event->setCurrentTarget(listener->_node);
        listener->handleEvent(event);
        if (event->isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    const TouchPhase phase = event->getPhase();
    const bool touchEnds = phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED;
    // Ordered once for all touches of the event. Listeners added by a callback wait for the next
    // event, while removed ones are caught by canHear.
    Vector<EventListener*> oneByOne = orderedListeners(EventListenerTouchOneByOne::LISTENER_ID);
    std::vector<Touch*> unswallowed;

    for (Touch* touch : event->getTouches()) {
        bool swallowed = false;
        for (EventListener* entry : oneByOne) {
            // Checked for each listener, since a callback may switch input off or stop the event
            // partway.
            if (!_inputEnabled || event->isStopped()) {
                break;
            }
            auto* listener = static_cast<EventListenerTouchOneByOne*>(entry);
            if (!canHear(listener)) {
                continue;
            }
            event->setCurrentTarget(listener->_node);
            if (phase == TouchPhase::BEGAN) {
                // Copied for the same reason as in callCopy, which cannot serve here because it
                // discards the result.
                auto began = listener->onTouchBegan;
                if (began && began(touch, event)) {
                    // The callback may have unregistered its own listener; a claim added now would
                    // escape the clearing done in unregister.
                    if (listener->_registered && !listener->_claimedTouches.contains(touch)) {
                        listener->_claimedTouches.pushBack(touch);
                    }
                    swallowed = listener->_swallowTouches;
                }
            } else if (listener->_claimedTouches.contains(touch)) {
                // After BEGAN, a touch goes only to listeners that claimed it, and a claimant that
                // swallows hides it from those below in this phase too.
                callCopy(phaseCallback(*listener, phase), touch, event);
                swallowed = listener->_swallowTouches;
            }
            if (swallowed) {
                break;
            }
        }
        if (touchEnds) {
            // Also releases claims of listeners that were silent for this phase.
            for (EventListener* entry : oneByOne) {
                static_cast<EventListenerTouchOneByOne*>(entry)->_claimedTouches.eraseObject(touch);
            }
        }
        // With two touches of which a swallowing listener claims the first, only the second is
        // passed on to the all-at-once listeners.
        if (!swallowed) {
            unswallowed.push_back(touch);
        }
    }

    if (!_inputEnabled || unswallowed.empty() || event->isStopped()) {
        return;
    }
    // A separate event, so that these listeners see just the touches left over. Stopping it ends
    // the loop below without marking the original event as stopped.
    EventTouch remaining(phase, unswallowed);
    Vector<EventListener*> allAtOnce = orderedListeners(EventListenerTouchAllAtOnce::LISTENER_ID);
    for (EventListener* entry : allAtOnce) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(entry);
        if (!canHear(listener)) {
            continue;
        }
        remaining.setCurrentTarget(listener->_node);
        callCopy(phaseCallback(*listener, phase), remaining.getTouches(), &remaining);
        if (remaining.isStopped()) {
            break;
        }
    }
}

} // namespace platform
