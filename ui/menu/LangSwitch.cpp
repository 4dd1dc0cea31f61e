/*
 * Shows a label in a round frame whose style and colour depend on the on/off state. changeState()
 * does not restyle the frame: it throws the old one away and moves the same label into a new one.
 */
#include "ui/menu/LangSwitch.h"

#include "core/PointUtils.h"
#include "platform/text/Label.h"
#include "ui/RoundFrame.h"

using namespace platform;
using zf::core::PointUtils;

namespace {
const Size SWITCH_SIZE(325, 70);
const Color3B ON_COLOR(55, 163, 233);
const Color3B OFF_COLOR(166, 166, 166);
} // namespace

LangSwitch* LangSwitch::create(Label* label, bool on)
{
    auto* langSwitch = new LangSwitch();
    return autoreleaseIfInitialized(langSwitch, langSwitch->initWithLabel(label, on));
}

bool LangSwitch::initWithLabel(Label* label, bool on)
{
    if (!Node::init()) {
        return false;
    }
    // Stored before createFrame(), which reads it to choose the look.
    _on = on;
    setContentSize(SWITCH_SIZE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    _frame = createFrame(label);
    if (_frame == nullptr) {
        return false;
    }
    _frame->setPosition(PointUtils::pointToParent(_frame, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    addChild(_frame);
    return true;
}

RoundFrame* LangSwitch::createFrame(Node* content) const
{
    return RoundFrame::create(_on ? RoundFrame::FRAMELESS : RoundFrame::FRAMED, _on ? ON_COLOR : OFF_COLOR, SWITCH_SIZE,
                              content);
}

void LangSwitch::changeState(bool on)
{
    if (on == _on) {
        return;
    }
    // Stored before the label is looked up, so isOn() is right even when there is nothing to
    // redraw.
    _on = on;
    auto* label = _frame != nullptr ? dynamic_cast<Label*>(_frame->getContent()) : nullptr;
    if (label == nullptr) {
        return;
    }
    // Removing the old frame can drop the last other reference to the label; this one carries it
    // over to the new frame.
    label->retain();
    removeAllChildren();
    label->removeFromParent();
    label->setColor(on ? Color3B::WHITE : Color3B::BLACK);
    RoundFrame* frame = createFrame(label);
    label->release();
    if (frame == nullptr) {
        // The old frame is already removed, so the pointer must not stay; later calls then just
        // record the state.
        _frame = nullptr;
        return;
    }
    frame->setPosition(Vec2::ZERO);
    addChild(frame);
    _frame = frame;
}
