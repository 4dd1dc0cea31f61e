/*
 * Builds an invisible box, then runs it through one action sequence: show, hold, fade, leave the
 * scene. Both the sequence and leaving the scene end in the same report, which uses up the stored
 * callback.
 */
#include "app/popup/AlertLayer.h"

#include "core/PointUtils.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/FadeTo.h"
#include "platform/scene/actions/Sequence.h"
#include "ui/Rectangle.h"

using zf::core::PointUtils;

bool AlertLayer::init()
{
    if (!Layer::init()) {
        return false;
    }
    alertFrame = Rectangle::create(platform::Size(220.0f, 200.0f), true);
    if (alertFrame == nullptr) {
        return false;
    }
    alertFrame->setColor(platform::Color3B::BLACK);
    alertFrame->setPosition(
        PointUtils::pointToParent(alertFrame, this, PointUtils::HPos::CENTER, PointUtils::VPos::CENTER));
    alertFrame->setOpacity(0);
    addChild(alertFrame);
    setLocalZOrder(LOCAL_Z_ORDER);
    return true;
}

void AlertLayer::onExit()
{
    Layer::onExit();
    reportClosed();
}

void AlertLayer::alert(const std::function<void()>& callback)
{
    closedCallback = callback;
    alertFrame->runAction(platform::Sequence::create(
        platform::FadeTo::create(0.0f, SHOWN_OPACITY), platform::DelayTime::create(SHOWN_SECONDS),
        platform::FadeOut::create(FADE_SECONDS), platform::CallFunc::create([this] {
            // Leaving the scene may free the layer; it lives on to the end of the frame.
            retain();
            // Balances the retain above, but only when the autorelease pool is drained, so the
            // layer outlasts its removal from the parent.
            autorelease();
            removeFromParent();
        }),
        platform::CallFunc::create([this] { reportClosed(); })));
}

void AlertLayer::reportClosed()
{
    std::function<void()> callback;
    // The member is emptied before the call, so a second report, or one made from inside the
    // callback, finds nothing to run.
    callback.swap(closedCallback);
    if (callback) {
        callback();
    }
}
