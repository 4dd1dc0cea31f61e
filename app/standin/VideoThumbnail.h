#pragma once

#include "platform/base/Vector.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Sprite.h"


// The thumbnail frames of a recorded video shown in turn, until the recording service
// is built.
class VideoThumbnail : public platform::Sprite {
public:
    // Any negative count repeats without end.
    static constexpr int REPEAT_FOREVER = -1;

    // Shows the first frame; null without frames.
    static VideoThumbnail* create(const platform::Vector<platform::SpriteFrame*>& frames);

    // Each frame for the interval; the sequence runs `repeats` times, or without end
    // for REPEAT_FOREVER. A single frame just stays.
    void startAnimation(float interval, int repeats);

private:
    VideoThumbnail() = default;
    bool initWithFrames(const platform::Vector<platform::SpriteFrame*>& frames);

    platform::Vector<platform::SpriteFrame*> _frames;
};
