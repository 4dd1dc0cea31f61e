#pragma once

#include "platform/scene/actions/ActionInterval.h"

namespace platform {

class Animation;
class SpriteFrame;

// Runs an animation on a sprite: shows each frame in turn for the animation's delay,
// over all its loops, and ends on the last frame. Wrap it in RepeatForever for an
// animation without end. A target that is not a sprite is left alone.
class Animate : public ActionInterval {
public:
    // Null without an animation or with one that has no frames.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;

    Animation* getAnimation() const { return _animation; }

private:
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    Animation* _animation = nullptr;
    int _shownIndex = -1;
};

} // namespace platform
