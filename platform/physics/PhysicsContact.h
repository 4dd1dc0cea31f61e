#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/Event.h"

namespace platform {

class PhysicsShape;

// A reported contact between two shapes, delivered to every contact listener. Points are
// in world coordinates, on shape A; the normal points from A to B. A separate event
// carries no points.
class PhysicsContact : public Event {
public:
    enum class EventCode { BEGIN, SEPARATE };

    struct ContactData {
        static constexpr int POINT_MAX = 2;
        Vec2 points[POINT_MAX];
        int count = 0;
        Vec2 normal;
    };

    PhysicsContact(EventCode eventCode, PhysicsShape* shapeA, PhysicsShape* shapeB, const ContactData& data);

    EventCode getEventCode() const { return _eventCode; }
    PhysicsShape* getShapeA() const { return _shapeA; }
    PhysicsShape* getShapeB() const { return _shapeB; }
    const ContactData* getContactData() const { return &_data; }

    // The begin answers combined so far: false once any listener refused the contact.
    bool getResult() const { return _result; }
    void combineResult(bool result) { _result = _result && result; }

private:
    EventCode _eventCode;
    PhysicsShape* _shapeA;
    PhysicsShape* _shapeB;
    ContactData _data;
    bool _result = true;
};

} // namespace platform
