/*
 * Turns presses, releases and activations into TAP, LONG_PRESS and LONG_PRESS_END reports. A press
 * starts a timer action on the button; a release or an activation stops it, and `_longPressFired`
 * tells them whether the time had run out. With long press off no timer starts, and an activation
 * reports TAP.
 */
#include "ui/menu/RetryButton.h"

#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"

using namespace platform;

RetryButton* RetryButton::create(Node* face, const ChoiceCallback& callback)
{
    auto* button = new RetryButton();
    return autoreleaseIfInitialized(button, button->initWithChoiceCallback(face, callback));
}

bool RetryButton::initWithChoiceCallback(Node* face, const ChoiceCallback& callback)
{
    // The item owns its activation callback, so it never outlives the button.
    if (!Button::initWithFace(face, [this](Ref*) { onActivated(); })) {
        return false;
    }
    _callback = callback;
    return true;
}

void RetryButton::selected()
{
    Button::selected();
    if (!_longPressEnabled) {
        return;
    }
    _longPressFired = false;
    // Drops a timer left from an earlier press, so one press can't report twice. Released after
    // 0.1 s, the sequence is stopped before its callback; held for 0.2 s, it reports LONG_PRESS
    // while still down.
    stopAllActions();
    runAction(Sequence::create(DelayTime::create(LONG_PRESS_TIME), CallFunc::create([this] {
                                   _longPressFired = true;
                                   report(LONG_PRESS);
                               })));
}

void RetryButton::unselected()
{
    Button::unselected();
    if (!_longPressEnabled) {
        return;
    }
    stopAllActions();
    if (_longPressFired) {
        report(LONG_PRESS_END);
    }
}

void RetryButton::onActivated()
{
    stopAllActions();
    // The flag is read before it is cleared, so activating after a long press reports its end and
    // not a tap.
    report(_longPressEnabled && _longPressFired ? LONG_PRESS_END : TAP);
    _longPressFired = false;
}

void RetryButton::report(Choice choice)
{
    if (_callback) {
        _callback(this, choice);
    }
}
