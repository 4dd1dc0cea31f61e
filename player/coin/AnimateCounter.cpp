/*
 * Shows a number in a label and moves it towards a target a little each frame. startAnimation sets
 * the start, target and step and schedules update, which advances the value, redraws it and
 * unschedules itself on arrival. setCoin writes to the label alone and leaves the counting state
 * as it was.
 */
#include "player/coin/AnimateCounter.h"

#include "core/localize/LabelUtils.h"
#include "platform/base/StringUtils.h"
#include "platform/text/Label.h"

#include <cmath>
#include <new>

namespace {

const platform::Color3B TEXT_COLOR(87, 85, 84);

} // namespace

AnimateCounter* AnimateCounter::create(int fontSize, int value)
{
    auto* counter = new (std::nothrow) AnimateCounter();
    return platform::autoreleaseIfInitialized(counter, counter != nullptr && counter->initWithValue(fontSize, value));
}

bool AnimateCounter::initWithValue(int fontSize, int value)
{
    if (!Node::init()) {
        return false;
    }
    _current = static_cast<float>(value);
    _label = zf::core::LabelUtils::createLabel(platform::StringUtils::format("%1.0f", _current),
                                               static_cast<float>(fontSize), TEXT_COLOR);
    if (_label == nullptr) {
        return false;
    }
    // The size is that of the first text; later numbers do not change it.
    setContentSize(_label->getContentSize());
    _label->setPosition(platform::Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(_label);
    setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    return true;
}

void AnimateCounter::startAnimation(int from, int to)
{
    // An earlier count is closed on its own target before its fields are overwritten.
    if (_counting) {
        unscheduleUpdate();
        _counting = false;
        show(_target);
    }
    _current = static_cast<float>(from);
    _target = static_cast<float>(to);
    // From 100 to 180 the step is 80 / 40 = 2 a frame; it stays positive because update picks the
    // direction.
    _step = std::fabs(static_cast<float>(from) - static_cast<float>(to)) / FRAMES;
    scheduleUpdate();
    _counting = true;
}

void AnimateCounter::setCoin(int value)
{
    _label->setString(std::to_string(value));
}

void AnimateCounter::update(float)
{
    if (_current < _target) {
        // Clamping lands exactly on the target, which the equality test below relies on.
        _current = std::fmin(_current + _step, _target);
    } else if (_current > _target) {
        _current = std::fmax(_current - _step, _target);
    }
    if (_current == _target) {
        unscheduleUpdate();
    }
    show(_current);
}

void AnimateCounter::show(float value)
{
    _label->setString(platform::StringUtils::format("%1.0f", value));
}
