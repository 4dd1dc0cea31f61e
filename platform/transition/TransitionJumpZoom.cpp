#include "platform/transition/TransitionJumpZoom.h"

#include "platform/transition/TransitionTween.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace platform {

namespace {
constexpr float SMALL_SCALE = 0.5f;
constexpr int JUMPS = 2;

// The part (0 to 1) of the quarter `index` that has passed at the progress.
float quarter(float progress, int index)
{
    return std::clamp(progress * 4.0f - static_cast<float>(index), 0.0f, 1.0f);
}

// Height above the ground, as a fraction of the jump height, `part` of the way through.
float hop(float part)
{
    float withinJump = part * JUMPS - std::floor(part * JUMPS);
    return part >= 1.0f ? 0.0f : 4.0f * withinJump * (1.0f - withinJump);
}
} // namespace

TransitionJumpZoom* TransitionJumpZoom::create(float duration, Scene* scene)
{
    return initialized(new (std::nothrow) TransitionJumpZoom(), duration, scene);
}

void TransitionJumpZoom::onEnter()
{
    TransitionScene::onEnter();
    show(0.0f);
    runAnimationThenFinish(TransitionTween::create(_duration, [this](float t) { show(t); }));
}

void TransitionJumpZoom::show(float progress)
{
    const Size& size = getContentSize();
    float jumpHeight = size.height / 4.0f;

    float outJump = quarter(progress, 1);
    _outScene->setScale(1.0f - (1.0f - SMALL_SCALE) * quarter(progress, 0));
    _outScene->setPosition(-size.width * outJump, jumpHeight * hop(outJump));

    float inJump = quarter(progress, 2);
    _inScene->setScale(SMALL_SCALE + (1.0f - SMALL_SCALE) * quarter(progress, 3));
    _inScene->setPosition(size.width * (1.0f - inJump), jumpHeight * hop(inJump));
}

} // namespace platform
