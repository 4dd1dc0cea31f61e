#pragma once

#include "platform/scene/Layer.h"

namespace platform {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// A layer that takes one finger at a time through a swallowing listener of its own,
// handing each phase of the touch to its overrides.
class TouchLayer : public Layer {
public:
    ~TouchLayer() override;

    virtual bool onTouchBegan(Touch* touch, Event* event) = 0;
    virtual void onTouchMoved(Touch* touch, Event* event) = 0;
    virtual void onTouchEnded(Touch* touch, Event* event) = 0;
    virtual void onTouchCancelled(Touch* touch, Event* event) = 0;

protected:
    TouchLayer() = default;

    // Creates the listener and registers it with this layer's scene-graph priority.
    void listenToTouches();
    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }
    // True while this layer and every ancestor are visible.
    bool isShownWithAncestors() const;

private:
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

} // namespace platform
