/*
 * Times a burst and reports its end. The caller positions the effect and adds it to a parent, then
 * calls start, which waits, runs the completion and removes the effect.
 */
#include "game/system/AppearEffect.h"

#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Sequence.h"

#include <new>

AppearEffect* AppearEffect::create(platform::Node* node, const platform::Color3B& color)
{
    auto* effect = new (std::nothrow) AppearEffect();
    return autoreleaseIfInitialized(effect, effect != nullptr && effect->initWithNode(node, color));
}

bool AppearEffect::initWithNode(platform::Node* node, const platform::Color3B& color)
{
    // The node is only checked for null here; it is not kept, so the effect does not follow it.
    if (node == nullptr || !Node::init()) {
        return false;
    }
    _rayColor = color;
    return true;
}

void AppearEffect::start(const Completion& completion)
{
    // The removal comes last, so the completion still receives an effect that sits in its parent.
    runAction(platform::Sequence::create(platform::DelayTime::create(DURATION), platform::CallFunc::create([this, completion] {
                                             if (completion) {
                                                 completion(this);
                                             }
                                         }),
                                         platform::RemoveSelf::create()));
}
