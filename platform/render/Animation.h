#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vector.h"
#include "platform/render/SpriteFrame.h"

namespace platform {

// Frames shown one after another, each for the same delay, a number of times.
class Animation : public Ref {
public:
    // Null for a negative or NaN delay.
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops = 1);

    const Vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    unsigned int getLoops() const { return _loops; }
    // One pass over every frame.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    Animation() = default;
    bool init(const Vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops);

    Vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0.0f;
    unsigned int _loops = 1;
};

} // namespace platform
