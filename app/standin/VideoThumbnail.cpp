/*
 * Plays a list of sprite frames on one sprite. Creation refuses an empty list, which lets
 * startAnimation take the first frame without a check.
 */
#include "app/standin/VideoThumbnail.h"

#include "platform/render/Animate.h"
#include "platform/render/Animation.h"
#include "platform/scene/actions/RepeatForever.h"

#include <new>

VideoThumbnail* VideoThumbnail::create(const platform::Vector<platform::SpriteFrame*>& frames)
{
    auto* thumbnail = new (std::nothrow) VideoThumbnail();
    return platform::autoreleaseIfInitialized(thumbnail, thumbnail != nullptr && thumbnail->initWithFrames(frames));
}

bool VideoThumbnail::initWithFrames(const platform::Vector<platform::SpriteFrame*>& frames)
{
    if (frames.empty() || !initWithSpriteFrame(frames.at(0))) {
        return false;
    }
    _frames = frames;
    return true;
}

void VideoThumbnail::startAnimation(float interval, int repeats)
{
    // Ends an earlier run, so that two animations never change the frame in turn.
    stopAllActions();
    setSpriteFrame(_frames.at(0));
    if (_frames.size() < 2 || repeats == 0) {
        return;
    }
    const bool forever = repeats < 0;
    // Endless play wraps a single pass in RepeatForever, so -1 gives 1 loop and is never cast to a
    // huge unsigned number; 3 gives 3 loops.
    const unsigned int loops = forever ? 1u : static_cast<unsigned int>(repeats);
    platform::Animation* animation = platform::Animation::createWithSpriteFrames(_frames, interval, loops);
    if (animation == nullptr) {
        return;
    }
    platform::Animate* animate = platform::Animate::create(animation);
    runAction(forever ? static_cast<platform::Action*>(platform::RepeatForever::create(animate)) : animate);
}
