/*
 * Routes the phases of a touch from an event listener to the layer's virtual handlers, and tells
 * whether the layer is visible through its whole parent chain.
 */
#include "platform/ui/TouchLayer.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"

namespace platform {

TouchLayer::~TouchLayer()
{
    // Balances the retain in listenToTouches; the pointer is still null if that never ran.
    safeRelease(_touchListener);
}

void TouchLayer::listenToTouches()
{
    _touchListener = EventListenerTouchOneByOne::create();
    // Keeps the listener alive for getTouchListener, independently of the dispatcher.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

bool TouchLayer::isShownWithAncestors() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace platform
