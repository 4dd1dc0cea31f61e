/*
 * Runs a one-shot reveal: nodes given to addNode() sit under a clipping node whose stencil starts
 * at scale 0, and start() grows that stencil and the ring sprite together from one point. start()
 * and show() share the _started flag, so whichever comes first shuts out the other. Both end in
 * finish(), show() directly and start() at the end of its action sequence.
 */
#include "ui/effect/RippleEffect.h"

#include "platform/base/Ref.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/scene/actions/FadeOut.h"
#include "platform/scene/actions/ScaleTo.h"
#include "platform/scene/actions/Sequence.h"
#include "platform/scene/actions/Spawn.h"

#include <new>
#include <utility>

using namespace platform;

RippleEffect* RippleEffect::create()
{
    auto* effect = new (std::nothrow) RippleEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->init());
}

bool RippleEffect::init()
{
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::getInstance()->getWinSize());
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);

    Sprite* stencil = Sprite::createWithSpriteFrameName("effect_ripple_stencil.png");
    _ripple = Sprite::createWithSpriteFrameName("effect_ripple.png");
    _clipping = stencil != nullptr ? ClippingNode::create(stencil) : nullptr;
    if (_ripple == nullptr || _clipping == nullptr) {
        return false;
    }
    _clipping->setContentSize(getContentSize());
    _clipping->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _clipping->setAlphaThreshold(0.01f);
    stencil->setScale(0);
    addChild(_clipping);

    _ripple->setScale(0);
    addChild(_ripple);
    return true;
}

void RippleEffect::addNode(Node* node)
{
    _clipping->addChild(node);
}

void RippleEffect::start(const Color3B& color, const Vec2& point, float duration, const Callback& callback)
{
    if (_started) {
        return;
    }
    _started = true;
    _callback = callback;

    Node* stencil = _clipping->getStencil();
    _ripple->setColor(color);
    _ripple->setPosition(point);
    stencil->setPosition(point);

    stencil->runAction(EaseAction::create(ScaleTo::create(duration, END_SCALE), EaseCurve::QuadraticOut));
    // Both actions share one easing, so the ring is fully faded at 0.9 of the eased progress, not
    // of the clock time, while the scaling goes on to the end.
    auto* spread = Spawn::create(ScaleTo::create(duration, END_SCALE), FadeOut::create(duration * FADE_SHARE));
    _ripple->runAction(
        Sequence::create(EaseAction::create(spread, EaseCurve::QuadraticOut), CallFunc::create([this] { finish(); })));
}

void RippleEffect::show()
{
    if (_started) {
        return;
    }
    _started = true;
    finish();
}

void RippleEffect::finish()
{
    // A copy is walked because removeChild() changes the clipping node's own list.
    const Vector<Node*> revealed = _clipping->getChildren();
    for (Node* node : revealed) {
        // The extra reference keeps the node alive between leaving one parent and joining the
        // other.
        node->retain();
        _clipping->removeChild(node, false);
        addChild(node, node->getLocalZOrder());
        node->release();
    }
    _ripple->setVisible(false);
    _clipping->setVisible(false);
    if (_callback) {
        // The callback moves to a local and the member is cleared before the call, so a repeated
        // finish() finds nothing left to call.
        Callback callback = std::move(_callback);
        _callback = nullptr;
        callback(this);
    }
}
