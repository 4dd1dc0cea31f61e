/*
 * Moves a popup between a tilted place above the window and its resting place at the zero
 * position. Opening and closing share one eased swing that turns and moves the popup together, and
 * closing then removes it from the scene.
 */
#include "app/popup/CardPopupAction.h"

#include "core/PointUtils.h"
#include "core/scene/Popup.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/RotateTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <cmath>
#include <new>

namespace {

// Above the top of the window, where the card swings in from and out to.
platform::Vec2 offScreenPosition(const zf::core::Popup* popup)
{
    const platform::Size& size = popup->getContentSize();
    const float windowHeight = platform::Director::getInstance()->getWinSize().height;
    const float tilt = zf::core::RADIAN(std::fabs(CardPopupAction::TILT_DEGREES));
    // The height adds half the popup's height and half the rise of its tilted width: an 800 by 400
    // popup in a window 640 high gets x 50 and y 640 + 200 + 200 = 1040.
    return platform::Vec2(size.width / 16.0f, windowHeight + size.height / 2.0f + size.width * std::sin(tilt) / 2.0f);
}

platform::ActionInterval* swing(float seconds, float rotation, const platform::Vec2& position)
{
    return platform::EaseAction::create(platform::Spawn::create(platform::RotateTo::create(seconds, rotation),
                                                                platform::MoveTo::create(seconds, position)),
                                        platform::EaseCurve::CubicOut);
}

} // namespace

CardPopupAction* CardPopupAction::create()
{
    return platform::autoreleaseIfInitialized(new (std::nothrow) CardPopupAction(), true);
}

void CardPopupAction::openAction(zf::core::Popup* popup)
{
    // The start pose is set first because the swing runs from wherever the popup currently is.
    popup->setRotation(TILT_DEGREES);
    popup->setPosition(offScreenPosition(popup));
    popup->runAction(swing(OPEN_SECONDS, 0.0f, platform::Vec2::ZERO));
}

void CardPopupAction::closeAction(zf::core::Popup* popup)
{
    // Removal is last in the sequence, so the popup stays in the scene until the swing has ended.
    popup->runAction(platform::Sequence::create(swing(CLOSE_SECONDS, TILT_DEGREES, offScreenPosition(popup)),
                                                platform::RemoveSelf::create(true)));
}
