/*
 * Sets up a modal layer whose colour and opacity pass down to its children, so fading the popup
 * fades its content too.
 */
#include "core/scene/Popup.h"

#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"

namespace zf {
namespace core {

Popup::~Popup() = default;

bool Popup::init()
{
    if (!Layer::init()) {
        return false;
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLocalZOrder(LOCAL_Z_ORDER);

    platform::Layer* touchCatcher = platform::Layer::create();
    addChild(touchCatcher);
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; a listener swallows just the touches it has claimed.
    listener->onTouchBegan = [](platform::Touch*, platform::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, touchCatcher);
    return true;
}

} // namespace core
} // namespace zf
