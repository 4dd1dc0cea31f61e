#pragma once

#include "platform/base/Vector.h"
#include "platform/scene/EventListener.h"
#include "platform/scene/Touch.h"

#include <functional>

namespace platform {

// Hears touches one at a time. A touch is offered in began; only when began returns
// true does the listener get the touch's later phases. With swallowing on, a claimed
// touch is not offered to the listeners after this one.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const ListenerID LISTENER_ID;

    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() const override;

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne();

    bool _swallowTouches = false;
    Vector<Touch*> _claimedTouches;
};

} // namespace platform
