/*
 * Draws a dot that follows a touch, growing opaque while the touch is held and fading once die()
 * is called. update() moves the progress up or down each frame and redraw() turns it into size and
 * opacity. The touch is retained from initWithTouch() until die() or the destructor releases it.
 */
#include "craft/editor/TouchInformation.h"

#include "craft/editor/EditHandle.h"
#include "platform/scene/Touch.h"

#include <algorithm>
#include <new>

TouchInformation* TouchInformation::create(platform::Touch* touch)
{
    auto* node = new (std::nothrow) TouchInformation();
    return platform::autoreleaseIfInitialized(node, node != nullptr && node->initWithTouch(touch));
}

TouchInformation::~TouchInformation()
{
    platform::safeRelease(_touch);
}

bool TouchInformation::initWithTouch(platform::Touch* touch)
{
    if (touch == nullptr || !DrawNode::init()) {
        return false;
    }
    platform::assignRetained(_touch, touch);
    _startLocation = touch->getLocation();
    _lastLocation = _startLocation;
    scheduleUpdate();
    return true;
}

void TouchInformation::flushStartLocation()
{
    if (_touch != nullptr) {
        _startLocation = _touch->getLocation();
    }
}

void TouchInformation::die()
{
    _dying = true;
    platform::safeRelease(_touch);
}

void TouchInformation::update(float dt)
{
    if (!_dying) {
        _progress = std::min(_progress + dt / FADE_SECONDS, 1.0f);
        _lastLocation = _touch->getLocation();
    } else {
        // The fade starts from the progress reached so far, so a brief touch also vanishes sooner.
        _progress -= dt / FADE_SECONDS;
        if (_progress < 0.0f) {
            unscheduleUpdate();
            clear();
            removeFromParent();
            // Removal may free this node, so nothing may be drawn after it.
            return;
        }
    }
    redraw();
}

void TouchInformation::redraw()
{
    clear();
    // Eases out as p * (2 - p). At progress 0.5 this gives 0.75, so the radius is 82.5 and the
    // alpha 0.375. The radius shrinks from 120 to 70 as the dot appears.
    const float eased = -_progress * (_progress - 2.0f);
    platform::Color4F color = EditHandle::OUTLINE_BLUE;
    color.a = 0.5f * eased;
    drawDot(convertToNodeSpace(_lastLocation), 70.0f + 50.0f * (1.0f - eased), color);
}
