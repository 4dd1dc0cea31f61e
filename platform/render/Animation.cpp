/*
 * Builds frame lists with a delay and a loop count, checking the delay before any field is set.
 */
#include "platform/render/Animation.h"

#include <new>

namespace platform {

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    auto* animation = new (std::nothrow) Animation();
    return autoreleaseIfInitialized(animation, animation != nullptr && animation->init(frames, delayPerUnit, loops));
}

bool Animation::init(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    // The negated comparison also refuses NaN, for which `delayPerUnit < 0.0f` would be false.
    if (!(delayPerUnit >= 0.0f)) {
        return false;
    }
    _frames = frames;
    _delayPerUnit = delayPerUnit;
    _loops = loops;
    return true;
}

} // namespace platform
