/*
 * Rocks a pen picture by stepping a repeating rotation by hand, with distance travelled standing
 * in for time. That action is held by this object, outside the node's own action list, where only
 * the fade and tilt of hide run. The picture starts transparent; show makes it upright and opaque,
 * move rocks it and hide ends the stroke.
 */
#include "pen/shop/ActiveFeather.h"

#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/RepeatForever.h"
#include "platform/scene/actions/RotateBy.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <new>

namespace {

constexpr float HALF_SWING_SECONDS = 0.2f;
constexpr float HALF_SWING_DEGREES = 10.0f;
constexpr float HIDE_FADE_SECONDS = 0.5f;
constexpr float HIDE_TURN_SECONDS = 0.2f;
constexpr float HIDE_ANGLE = -20.0f;

} // namespace

ActiveFeather* ActiveFeather::create(const Pen& pen)
{
    auto* feather = new (std::nothrow) ActiveFeather();
    return platform::autoreleaseIfInitialized(feather, feather != nullptr && feather->initWithPen(pen));
}

ActiveFeather::~ActiveFeather()
{
    platform::safeRelease(_rocking);
}

bool ActiveFeather::initWithPen(const Pen& pen)
{
    if (!Feather::initWithPen(pen)) {
        return false;
    }
    setOpacity(0);
    // Retained because no action manager keeps it alive; the destructor releases it. The two turns
    // cancel out, so each full swing ends at its starting angle.
    platform::assignRetained<platform::Action>(
        _rocking,
        platform::RepeatForever::create(
            platform::Sequence::create(platform::RotateBy::create(HALF_SWING_SECONDS, -HALF_SWING_DEGREES),
                                       platform::RotateBy::create(HALF_SWING_SECONDS, HALF_SWING_DEGREES))));
    if (_rocking == nullptr) {
        return false;
    }
    _rocking->startWithTarget(this);
    // An action's first step only starts its clock; take it now so that every move rocks.
    _rocking->step(0.0f);
    return true;
}

void ActiveFeather::show()
{
    // A fade or tilt left from an earlier hide would otherwise go on changing the values set here.
    stopAllActions();
    setRotation(0.0f);
    setOpacity(255);
}

void ActiveFeather::move(const platform::Vec2& delta)
{
    // A move of 20 points steps 20 * 0.005 = 0.1 seconds, half of one half-swing, or 5 degrees.
    _rocking->step(delta.length() * ROCK_SECONDS_PER_POINT);
}

void ActiveFeather::hide()
{
    runAction(platform::Spawn::create(platform::FadeOut::create(HIDE_FADE_SECONDS),
                                      platform::RotateTo::create(HIDE_TURN_SECONDS, HIDE_ANGLE)));
}
