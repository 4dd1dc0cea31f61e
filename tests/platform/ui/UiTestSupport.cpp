/*
 * Feeds touches to the view in the order a finger produces them and sets up a listener that
 * records the touches left over by the nodes.
 */
#include "tests/platform/ui/UiTestSupport.h"

#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Scene.h"

namespace platform::uitest {

void UiFixture::touch(TouchPhase phase, int id, const Vec2& point)
{
    view->handleTouch(phase, id, point);
}

void UiFixture::tap(const Vec2& point, int id)
{
    touch(TouchPhase::BEGAN, id, point);
    touch(TouchPhase::ENDED, id, point);
}

void UiFixture::drag(const Vec2& from, const Vec2& to, int steps, int id)
{
    touch(TouchPhase::BEGAN, id, from);
    for (int step = 1; step <= steps; ++step) {
        // The last fraction is 1, so the final move lands on `to` and the release adds no travel.
        touch(TouchPhase::MOVED, id, from.lerp(to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    touch(TouchPhase::ENDED, id, to);
}

void UiFixture::listenUnderneath(std::vector<std::string>* log)
{
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [log](Touch*, Event*) {
        log->push_back("under.began");
        return true;
    };
    listener->onTouchEnded = [log](Touch*, Event*) { log->push_back("under.ended"); };
    // Priority 1 runs after the listeners tied to nodes. `log` must outlive the listener, which
    // keeps the pointer.
    director->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
}

} // namespace platform::uitest
