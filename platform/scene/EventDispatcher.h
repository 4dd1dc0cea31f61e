#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vector.h"
#include "platform/scene/EventListener.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class Event;
class EventCustom;
class EventListenerCustom;
class EventTouch;
class Node;

// Delivers events to listeners in priority order: fixed priorities below 0 ascending,
// then scene-graph listeners with the top-most drawn node first, then fixed priorities
// above 0 ascending. Listeners may be added and removed at any time, also from inside
// a callback: a listener added during a dispatch hears the next event, one removed
// during a dispatch hears nothing more.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // The listener hears events while the node is running and is removed when the
    // node is destroyed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 belongs to the scene graph and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Touch and keyboard input; switched off while a scene transition runs. Custom
    // events still flow.
    void setInputEnabled(bool enabled) { _inputEnabled = enabled; }
    bool isInputEnabled() const { return _inputEnabled; }

    // The tree whose drawing order ranks the scene-graph listeners (the running scene).
    void setSceneGraphRoot(Node* root);
    Node* getSceneGraphRoot() const { return _sceneGraphRoot; }

private:
    struct ListenerList {
        std::vector<EventListener*> fixed;
        std::vector<EventListener*> sceneGraph;
        bool fixedSorted = true;
        std::uint64_t sceneGraphOrderRevision = 0;
    };

    void addListener(EventListener* listener);
    void unregister(EventListener* listener);
    // The listeners of an id in dispatch order, retained for the dispatch.
    Vector<EventListener*> orderedListeners(const EventListener::ListenerID& listenerID);
    void updateSceneGraphOrder();
    bool canHear(const EventListener* listener) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchToListeners(const EventListener::ListenerID& listenerID, Event* event);

    std::unordered_map<EventListener::ListenerID, ListenerList> _listeners;
    std::unordered_map<const Node*, std::size_t> _drawOrder;
    std::uint64_t _drawOrderRevision = 0;
    std::uint64_t _drawOrderSource = 0;
    Node* _drawOrderRoot = nullptr;
    Node* _sceneGraphRoot = nullptr;
    std::uint64_t _nextRegistrationOrder = 0;
    bool _inputEnabled = true;
};

} // namespace platform
