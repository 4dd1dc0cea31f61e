/*
 * Shows, hides and tracks a pen node, turning the finger's movement into a wobble speed.
 */
#include "game/system/PenCursor.h"

#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Spawn.h"

#include <new>

PenCursor* PenCursor::create(const Pen& pen)
{
    auto* cursor = new (std::nothrow) PenCursor(pen);
    if (cursor != nullptr && cursor->init()) {
        cursor->autorelease();
        return cursor;
    }
    delete cursor;
    return nullptr;
}

void PenCursor::show()
{
    // A hide still running would go on changing the opacity and rotation set below.
    stopAllActions();
    setRotation(0.0f);
    setOpacity(255);
}

void PenCursor::move(const platform::Vec2& delta)
{
    // A step of (3,4) has length 5 and gives 0.025.
    _wobbleSpeed = delta.length() * WOBBLE_PER_POINT;
}

void PenCursor::hide()
{
    runAction(platform::Spawn::create(platform::FadeOut::create(HIDE_FADE_DURATION),
                                      platform::RotateTo::create(HIDE_TILT_DURATION, HIDE_TILT_ANGLE)));
}
