/*
 * Reuses ScaleTo with the given numbers read as factors, replacing the end scale at each start
 * with the starting scale times the factor.
 */
#include "platform/scene/actions/ScaleBy.h"

#include <new>

namespace platform {

ScaleBy* ScaleBy::create(float duration, float factor)
{
    return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    auto* action = new (std::nothrow) ScaleBy();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, factorX, factorY));
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Must follow the base start, which reads _startX and _startY and sets the ends to the bare
    // factors. A scale of 2 with factor 3 ends at 6.
    _endX = _startX * _givenX;
    _endY = _startY * _givenY;
}

ScaleBy* ScaleBy::clone() const
{
    return create(_duration, _givenX, _givenY);
}

ScaleBy* ScaleBy::reverse() const
{
    // A factor of 0 has no inverse.
    if (_givenX == 0.0f || _givenY == 0.0f) {
        return nullptr;
    }
    return create(_duration, 1.0f / _givenX, 1.0f / _givenY);
}

} // namespace platform
