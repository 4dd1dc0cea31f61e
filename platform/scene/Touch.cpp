/*
 * Shifts the current location into the previous one before overwriting it, so getDelta covers just
 * the last move.
 */
#include "platform/scene/Touch.h"

namespace platform {

Touch::Touch(int id, const Vec2& location)
    : _id(id), _location(location), _previousLocation(location), _startLocation(location)
{
}

void Touch::moveTo(const Vec2& location)
{
    _previousLocation = _location;
    _location = location;
}

} // namespace platform
