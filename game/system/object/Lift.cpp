/*
 * Moves a platform to and fro with a repeating action and drags along whatever rests on it. The
 * platform is a child node with its own body, while the lift itself stays put. Contacts add shapes
 * to the rider list and remove them again. Each update first measures the platform's velocity from
 * its recent positions, then drops riders that have lost their body, and then adjusts the
 * velocities of the rest.
 */
#include "game/system/object/Lift.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/PhysicsUtil.h"
#include "game/system/StagePhysicsConstants.h"

#include "platform/physics/EventListenerPhysicsContact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/render/DrawNode.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/actions/MoveBy.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/Sequence.h"

#include <cmath>
#include <new>

using platform::PhysicsBody;
using platform::PhysicsShape;
using platform::Vec2;

namespace {
const platform::Color4F PLATFORM_COLOR {0.788f, 0.788f, 0.788f, 1.0f};
}

Lift* Lift::create(const platform::Size& size, const Vec2& from, const Vec2& to, const float& duration)
{
    auto* lift = new (std::nothrow) Lift();
    return platform::autoreleaseIfInitialized(lift, lift != nullptr && lift->initWithRun(size, from, to, duration));
}

bool Lift::initWithRun(const platform::Size& size, const Vec2& from, const Vec2& to, float duration)
{
    if (!Node::init()) {
        return false;
    }
    _platform = platform::DrawNode::create();
    _platform->drawSolidRect({-size.width / 2, -size.height / 2}, {size.width / 2, size.height / 2}, PLATFORM_COLOR);
    _platform->setPosition(from);
    addChild(_platform);
    PhysicsBody* body = PhysicsBody::createBox(size, HEAVY_MATERIAL);
    PhysicsBitmaskConstants::Lift.setToPhysicsBody(body);
    body->setDynamic(false);
    _platform->setAnchorPoint({0.5f, 0.5f});
    _platform->setPhysicsBody(body);
    // Any y part here turns on the vertical rules in the contact and carry code: from (0, 50) to
    // (0, 250) gives (0, 200), a vertical lift.
    _move = to - from;
    _duration = duration;
    _size = size;

    auto* listener = platform::EventListenerPhysicsContact::create();
    listener->onContactBegin = [this](platform::PhysicsContact& contact) { return onContactBegin(contact); };
    listener->onContactSeparate = [this](platform::PhysicsContact& contact) { onContactSeparate(contact); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

void Lift::onEnterTransitionDidFinish()
{
    Node::onEnterTransitionDidFinish();
    // One run at a time, also when the lift enters a scene again.
    _platform->stopActionByTag(MOVE_ACTION_TAG);
    // The two moves cancel out, so each round ends where it began. A duration of 3 makes a round
    // of 6 s.
    auto* run = platform::RepeatForever::create(platform::Sequence::create(
        platform::MoveBy::create(_duration, _move), platform::MoveBy::create(_duration, -_move)));
    run->setTag(MOVE_ACTION_TAG);
    _platform->runAction(run);
}

PhysicsShape* Lift::otherShapeOnPlatform(platform::PhysicsContact& contact) const
{
    PhysicsBody* liftBody = nullptr;
    PhysicsBody* otherBody = nullptr;
    // The category is not unique to this lift, so the body's node must also be this platform.
    if (!PhysicsUtil::checkBodiesCategory(contact.getShapeA()->getBody(), contact.getShapeB()->getBody(),
                                          ContactCategories::LiftOrFadeOut, &liftBody, &otherBody) ||
        liftBody->getNode() != _platform) {
        return nullptr;
    }
    return contact.getShapeA()->getBody() == otherBody ? contact.getShapeA() : contact.getShapeB();
}

bool Lift::isOnTopEdge(const Vec2& worldPoint) const
{
    // With an unmoved lift, a platform at y 100 and 20 high has its top at 110 and accepts points
    // from 109 to 111.
    const Vec2 top = convertToWorldSpace(_platform->getPosition() + Vec2(0.0f, _size.height / 2));
    return std::fabs(worldPoint.y - top.y) <= TOP_TOLERANCE;
}

bool Lift::onContactBegin(platform::PhysicsContact& contact)
{
    PhysicsShape* rider = otherShapeOnPlatform(contact);
    if (rider == nullptr) {
        return true;
    }
    const auto* data = contact.getContactData();
    // On a lift that moves vertically, a contact away from the top edge is refused and the shape
    // never becomes a rider. Purely horizontal lifts skip this test. The count is checked first
    // because a contact may hold no points.
    if (_move.y != 0.0f && data->count > 0 && !isOnTopEdge(data->points[0])) {
        return false;
    }
    PhysicsBody* body = rider->getBody();
    body->setDynamic(true);
    if (_move.y != 0.0f) {
        body->setVelocity({body->getVelocity().x, _velocity.y});
    }
    // Listing a shape once keeps it from being pushed twice in a frame.
    if (!_riders.contains(rider)) {
        _riders.pushBack(rider);
    }
    return true;
}

void Lift::onContactSeparate(platform::PhysicsContact& contact)
{
    if (PhysicsShape* rider = otherShapeOnPlatform(contact)) {
        _riders.eraseObject(rider);
    }
}

void Lift::update(float dt)
{
    // Two positions are kept, so velocity stays zero until the third update. From then on it is
    // the last step over the frame time: 2 units in 0.02 s is 100 per second. A frame time of zero
    // keeps the old value.
    _recentPositions.push_back(_platform->getPosition());
    if (_recentPositions.size() > 2) {
        _recentPositions.pop_front();
        if (dt > 0.0f) {
            _velocity = (_recentPositions.back() - _recentPositions.front()) * (1.0f / dt);
        }
    }
    // Riders whose body went away are dropped before anything touches them.
    for (auto it = _riders.begin(); it != _riders.end();) {
        PhysicsBody* body = (*it)->getBody();
        // Erasing yields the next element, so the iterator advances by hand only when the rider
        // stays.
        it = body == nullptr || body->getWorld() == nullptr ? _riders.erase(it) : it + 1;
    }
    for (PhysicsShape* rider : _riders) {
        carry(rider);
    }
}

void Lift::carry(PhysicsShape* rider) const
{
    PhysicsBody* body = rider->getBody();
    body->setDynamic(true);
    const Vec2 velocity = body->getVelocity();
    const double liftX = _velocity.x;
    const bool liftForward = liftX >= 0.0;
    const bool riderForward = velocity.x >= 0.0f;
    double x = velocity.x;
    // Only riders that move against the lift or more slowly than it are pushed; faster ones keep
    // their speed.
    if (liftForward != riderForward || std::fabs(velocity.x) < std::fabs(_velocity.x)) {
        const bool loneCircle = rider->getType() == PhysicsShape::Type::CIRCLE && body->getShapes().size() == 1;
        if (loneCircle) {
            // With the lift at 100, a ball at rest gains 1 per frame. It is not clamped, but the
            // push ends once it is as fast as the lift.
            x = velocity.x + CIRCLE_PUSH * liftX;
        } else {
            x = velocity.x + OTHER_PUSH * liftX;
            // Other shapes stop at the lift's speed: at 95 on a lift of 100, the push gives 105,
            // which is cut to 100.
            if ((!liftForward && x < liftX) || (liftForward && x > liftX)) {
                x = liftX;
            }
        }
    }
    // A vertical lift imposes its own y speed on the rider, while a horizontal one leaves falling
    // and bouncing alone.
    const float y = _move.y == 0.0f ? velocity.y : _velocity.y;
    body->setVelocity({static_cast<float>(x), y});
}
