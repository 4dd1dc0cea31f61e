/*
 * Holds the nodes of a ripple, stores its colour and centre, and calls back after the given
 * duration.
 */
#include "game/system/RippleEffect.h"

#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/Sequence.h"

#include <new>

RippleEffect* RippleEffect::create()
{
    auto* effect = new (std::nothrow) RippleEffect();
    // The null test comes first, so init is not called when the allocation failed.
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->init());
}

void RippleEffect::addNode(platform::Node* node)
{
    if (node != nullptr) {
        addChild(node);
    }
}

void RippleEffect::start(const platform::Color3B& color, const platform::Vec2& centre, float duration,
                         const Callback& callback)
{
    _rippleColor = color;
    _centre = centre;
    // The lambda keeps its own copy of the callback, since it runs after start has returned. An
    // empty callback is skipped.
    runAction(platform::Sequence::create(platform::DelayTime::create(duration), platform::CallFunc::create([this, callback] {
                                             if (callback) {
                                                 callback(this);
                                             }
                                         })));
}
