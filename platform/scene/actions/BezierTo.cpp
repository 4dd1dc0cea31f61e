/*
 * Moves a node along a cubic Bezier curve that begins wherever the node is at startWithTarget and
 * takes its other points from the config.
 */
#include "platform/scene/actions/BezierTo.h"

#include <new>

#include "platform/scene/Node.h"

namespace platform {

BezierTo* BezierTo::create(float duration, const BezierConfig& config)
{
    auto* action = new (std::nothrow) BezierTo();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config)
{
    _config = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void BezierTo::update(float t)
{
    // _target is null before a start and after stop, so an update then moves nothing.
    if (_target == nullptr) {
        return;
    }
    float u = 1.0f - t;
    // Bernstein weights: at t = 1 all but the last are exactly 0.
    float w0 = u * u * u;
    // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    float w1 = 3.0f * u * u * t;
    float w2 = 3.0f * u * t * t;
    float w3 = t * t * t;
    _target->setPosition(_start * w0 + _config.controlPoint1 * w1 + _config.controlPoint2 * w2 +
                         _config.endPosition * w3);
}

BezierTo* BezierTo::clone() const
{
    // _start is left out, as the clone reads its own when it is started.
    return create(_duration, _config);
}

} // namespace platform
