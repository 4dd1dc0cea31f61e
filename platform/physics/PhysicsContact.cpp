/*
 * Tags the base event as a physics contact and keeps its own copy of the contact data.
 */
#include "platform/physics/PhysicsContact.h"

namespace platform {

PhysicsContact::PhysicsContact(EventCode eventCode, PhysicsShape* shapeA, PhysicsShape* shapeB, const ContactData& data)
    : Event(Type::PHYSICS_CONTACT), _eventCode(eventCode), _shapeA(shapeA), _shapeB(shapeB), _data(data)
{
}

} // namespace platform
