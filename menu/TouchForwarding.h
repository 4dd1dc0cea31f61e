#pragma once

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Node.h"

// Hands one-by-one touches on a node to an owner's onTouchBegan, onTouchEnded and
// onTouchCancelled, by the node's place in the scene graph, without swallowing them.
class TouchForwarding {
public:
    TouchForwarding() = delete;

    template <typename Owner>
    static void attach(platform::Node* node, Owner* owner)
    {
        auto* listener = platform::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [owner](platform::Touch* touch, platform::Event* event) {
            return owner->onTouchBegan(touch, event);
        };
        listener->onTouchEnded = [owner](platform::Touch* touch, platform::Event* event) {
            owner->onTouchEnded(touch, event);
        };
        listener->onTouchCancelled = [owner](platform::Touch* touch, platform::Event* event) {
            owner->onTouchCancelled(touch, event);
        };
        node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
};
