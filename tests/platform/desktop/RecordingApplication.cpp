/*
 * Builds a scene with one richly configured node and logs what reaches it: touches, key releases,
 * ticks and background changes, each stamped with a frame number. The listeners and the tick
 * capture this object, so it must outlive the scene's use of them. Tests can act from inside the
 * loop through onTick.
 */
#include "tests/platform/desktop/RecordingApplication.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/EventListenerKeyboard.h"
#include "platform/scene/EventListenerTouchOneByOne.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Clock.h"

using namespace platform;

namespace desktop_test {

ProbeNode* ProbeNode::create()
{
    auto* node = new ProbeNode();
    return autoreleaseIfInitialized(node, node->init());
}

unsigned int RecordingApplication::frame()
{
    // The frame being run is one more than the director's total, so the first recorded frame is 1
    // while the total is still 0.
    return Director::getInstance()->getTotalFrames() + 1;
}

bool RecordingApplication::applicationDidFinishLaunching()
{
    Scene* scene = Scene::create();
    auto* probe = ProbeNode::create();
    probe->setTag(7);
    // The quotes inside the name need escaping in any JSON written from it.
    probe->setName("probe \"one\"");
    // 0.1 has no exact binary form, so printing this position shows how floats are rounded.
    probe->setPosition(0.1f, 50.0f);
    probe->setAnchorPoint(Vec2(0.5f, 0.5f));
    probe->setContentSize(Size(40.0f, 20.0f));
    probe->setScale(2.0f, 3.0f);
    probe->setRotation(30.0f);
    probe->setLocalZOrder(4);
    probe->setOpacity(128);
    probe->setColor(Color3B(1, 2, 3));
    probe->setPhysicsBody(PhysicsBody::createCircle(10.0f, PhysicsMaterial(2.0f, 0.5f, 0.25f)));
    probe->addChild(Node::create());
    scene->addChild(probe);

    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        record(TouchPhase::BEGAN, touch);
        // Claims the touch; without it the listener would get no move, end or cancel for this
        // touch.
        return true;
    };
    touches->onTouchMoved = [this](Touch* touch, Event*) { record(TouchPhase::MOVED, touch); };
    touches->onTouchEnded = [this](Touch* touch, Event*) { record(TouchPhase::ENDED, touch); };
    touches->onTouchCancelled = [this](Touch* touch, Event*) { record(TouchPhase::CANCELLED, touch); };
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        keyReleases.push_back({frame(), static_cast<int>(code)});
    };
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(touches, scene);
    dispatcher->addEventListenerWithSceneGraphPriority(keys, scene);
    scene->schedule(
        [this](float dt) {
            // Recorded before the callback, so code in onTick already finds the current tick at
            // the end of the list.
            ticks.push_back({frame(), dt, Clock::microseconds()});
            // onTick may be left unset, and calling an empty function would throw.
            if (onTick) {
                onTick(frame());
            }
        },
        "ticks");
    Director::getInstance()->runWithScene(scene);
    return true;
}

void RecordingApplication::applicationDidEnterBackground()
{
    // The frame is noted before the animation stops, so it is the one in which the change arrived.
    hooks.push_back({frame(), "background"});
    Director::getInstance()->stopAnimation();
}

void RecordingApplication::applicationWillEnterForeground()
{
    hooks.push_back({frame(), "foreground"});
    Director::getInstance()->startAnimation();
}

void RecordingApplication::record(TouchPhase phase, Touch* touch)
{
    touched.push_back({frame(), phase, touch->getId(), touch->getLocation()});
}

} // namespace desktop_test
