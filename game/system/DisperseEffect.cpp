/*
 * Times a burst without drawing anything: the stored duration sets when start() reports completion
 * and removes the node.
 */
#include "game/system/DisperseEffect.h"

#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/DelayTime.h"
#include "platform/scene/actions/RemoveSelf.h"
#include "platform/scene/actions/Sequence.h"

bool DisperseEffect::initWithDuration(float duration)
{
    if (!Node::init()) {
        return false;
    }
    _duration = duration;
    return true;
}

void DisperseEffect::start(const Completion& completion)
{
    // completion is captured by copy because the sequence runs after start() has returned. A
    // duration of 2 s calls it at 1.3 s, while the node is still attached.
    runAction(platform::Sequence::create(platform::DelayTime::create(_duration * COMPLETION_SHARE),
                                         platform::CallFunc::create([this, completion] {
                                             if (completion) {
                                                 completion(this);
                                             }
                                         }),
                                         platform::RemoveSelf::create()));
}
