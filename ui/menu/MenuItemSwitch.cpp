/*
 * Builds a slider from a track sprite, which is the item's normal image, and a knob added to the
 * item. A tap flips the state through setOn() and then tells the callback, while a direct setOn()
 * only animates. Both sprites move towards absolute targets, so a change halfway through a slide
 * still ends in the right place.
 */
#include "ui/menu/MenuItemSwitch.h"

#include "core/PointUtils.h"
#include "platform/render/Sprite.h"
#include "platform/scene/actions/MoveTo.h"
#include "platform/scene/actions/TintTo.h"

using namespace platform;
using zf::core::PointUtils;

const Color3B MenuItemSwitch::ON_COLOR(55, 163, 233);
const Color3B MenuItemSwitch::OFF_COLOR(205, 205, 205);

MenuItemSwitch* MenuItemSwitch::create(const SwitchCallback& callback, bool on)
{
    auto* item = new MenuItemSwitch();
    return autoreleaseIfInitialized(item, item->initWithSwitchCallback(callback, on));
}

bool MenuItemSwitch::initWithSwitchCallback(const SwitchCallback& callback, bool on)
{
    _track = Sprite::createWithSpriteFrameName("switch_bg.png");
    _knob = Sprite::createWithSpriteFrameName("switch_ball.png");
    if (_track == nullptr || _knob == nullptr) {
        return false;
    }
    // The item owns its activation callback, so it never outlives the switch.
    const auto activation = [this, callback](Ref*) {
        // The state flips first, so the callback already reads the new value from isOn().
        setOn(!isOn());
        if (callback) {
            callback(this);
        }
    };
    // The track serves as the pressed image too: without a selected image the item
    // keeps showing it (one node cannot be added twice).
    if (!initWithImages(_track, nullptr, nullptr, activation)) {
        return false;
    }
    // A colour set on the item should not mix with the track's own on or off colour; opacity still
    // reaches both sprites.
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(true);
    addChild(_knob);
    _knob->setPosition(PointUtils::pointToParent(_knob, this, PointUtils::HPos::LEFT, PointUtils::VPos::CENTER,
                                                 PointUtils::Margin(KNOB_MARGIN)));
    // Set directly because _on starts as false: setOn(false) below returns at once, and
    // setOn(true) animates away from this off look.
    _track->setColor(OFF_COLOR);
    setOn(on);
    return true;
}

void MenuItemSwitch::setOn(bool on)
{
    if (on == _on) {
        return;
    }
    _on = on;
    // Ends a slide still under way, so that two actions do not pull the knob to opposite ends.
    _track->stopAllActions();
    _knob->stopAllActions();
    _track->runAction(TintTo::create(SLIDE_TIME, on ? ON_COLOR : OFF_COLOR));
    const Vec2 knobTarget =
        PointUtils::pointToParent(_knob, this, on ? PointUtils::HPos::RIGHT : PointUtils::HPos::LEFT,
                                  PointUtils::VPos::CENTER, PointUtils::Margin(KNOB_MARGIN));
    _knob->runAction(MoveTo::create(SLIDE_TIME, knobTarget));
}
