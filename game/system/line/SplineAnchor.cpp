/*
 * Builds a fixed-size handle node tied to its parent spline; the empty setters keep the constant
 * rotation and scale getters true.
 */
#include "game/system/line/SplineAnchor.h"

#include <new>

SplineAnchor* SplineAnchor::create(Spline* parent)
{
    auto* anchor = new (std::nothrow) SplineAnchor();
    return platform::autoreleaseIfInitialized(anchor, anchor != nullptr && anchor->initWithParent(parent));
}

bool SplineAnchor::initWithParent(Spline* parent)
{
    if (!Node::init()) {
        return false;
    }
    // Stored without a retain, so the handle does not keep its parent alive.
    _parent = parent;
    setContentSize({SIZE, SIZE});
    return true;
}

void SplineAnchor::toJson(StageJson::Writer&) {}

void SplineAnchor::setRotation(float) {}

void SplineAnchor::setScale(float) {}

void SplineAnchor::setScale(float, float) {}
