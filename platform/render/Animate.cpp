/*
 * Turns an action's progress into a frame of an Animation and puts that frame on the target
 * sprite. Creation fixes the action's length from the animation, starting resets the remembered
 * index, and each update maps progress to a frame and touches the sprite only when the index
 * changes. The animation is retained until destruction, so the frame list read in update stays
 * alive.
 */
#include "platform/render/Animate.h"

#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <new>

namespace platform {

Animate* Animate::create(Animation* animation)
{
    auto* action = new (std::nothrow) Animate();
    return autoreleaseIfInitialized(action, action != nullptr && action->initWithAnimation(animation));
}

Animate::~Animate()
{
    safeRelease(_animation);
}

bool Animate::initWithAnimation(Animation* animation)
{
    // An empty frame list has to be refused here, since update takes a remainder by the frame
    // count.
    if (animation == nullptr || animation->getFrames().empty()) {
        return false;
    }
    assignRetained(_animation, animation);
    // Three frames of 0.1 s with 2 loops last 0.6 s. A loop count of 0 is taken as 1 both here and
    // in update.
    return ActionInterval::initWithDuration(animation->getDuration() *
                                            static_cast<float>(std::max(1u, animation->getLoops())));
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update after a start sets a frame even if it is the one
    // shown last.
    _shownIndex = -1;
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite == nullptr) {
        return;
    }
    const auto& frames = _animation->getFrames();
    const auto count = static_cast<int>(frames.size());
    const auto loops = static_cast<int>(std::max(1u, _animation->getLoops()));
    // Progress over every frame of every loop; t = 1 shows the last frame. The small
    // margin keeps a frame boundary reached by summed float steps on the new frame.
    const float frameProgress = t * static_cast<float>(count * loops) + 1e-4f;
    // With 4 frames and 2 loops, t = 0.5 gives step 4, which is index 0 of the second loop; t = 1
    // gives 8, cut to 7, index 3.
    int step = std::min(static_cast<int>(frameProgress), count * loops - 1);
    int index = std::max(0, step) % count;
    if (index != _shownIndex) {
        _shownIndex = index;
        sprite->setSpriteFrame(frames.at(static_cast<std::size_t>(index)));
    }
}

Animate* Animate::clone() const
{
    return create(_animation);
}

Animate* Animate::reverse() const
{
    Vector<SpriteFrame*> reversed;
    const auto& frames = _animation->getFrames();
    for (auto it = frames.end(); it != frames.begin();) {
        reversed.pushBack(*--it);
    }
    return create(Animation::createWithSpriteFrames(reversed, _animation->getDelayPerUnit(), _animation->getLoops()));
}

} // namespace platform
