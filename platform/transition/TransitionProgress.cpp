/*
 * Wipes between two scenes by setting the percentage of a progress timer that shows one of them as
 * a texture. The tween from onEnter stores the progress, and each drawScenes call captures the
 * wiped scene, draws the other one live and lays the timer over it. The timer is built on the
 * first draw that has a capture, and then kept.
 */
#include "platform/transition/TransitionProgress.h"

#include "platform/render/ProgressTimer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/transition/TransitionTween.h"

#include <new>

namespace platform {

TransitionProgress* TransitionProgress::create(float duration, Scene* scene, Style style)
{
    return initialized(new (std::nothrow) TransitionProgress(style), duration, scene);
}

TransitionProgress::~TransitionProgress()
{
    safeRelease(_timer);
}

void TransitionProgress::sceneOrder()
{
    _isInSceneOnTop = wipesInTheIncomingScene();
}

void TransitionProgress::onEnter()
{
    TransitionScene::onEnter();
    _progress = 0.0f;
    runAnimationThenFinish(TransitionTween::create(_duration, [this](float t) { _progress = t; }));
}

ProgressTimer* TransitionProgress::makeTimer() const
{
    ProgressTimer* timer = ProgressTimer::create(_capture.getRenderTexture()->getSprite());
    if (timer == nullptr) {
        return nullptr;
    }
    timer->setAnchorPoint(Vec2::ZERO);
    timer->setPosition(Vec2::ZERO);
    switch (_style) {
    case Style::RADIAL_COUNTER_CLOCKWISE:
    case Style::RADIAL_CLOCKWISE:
        timer->setType(ProgressTimer::Type::RADIAL);
        timer->setReverseDirection(_style == Style::RADIAL_CLOCKWISE);
        break;
    case Style::HORIZONTAL:
    case Style::VERTICAL:
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(Vec2::ZERO);
        // With the midpoint at the origin, a bar that changes along one axis keeps its left or
        // bottom edge fixed.
        timer->setBarChangeRate(_style == Style::HORIZONTAL ? Vec2(1.0f, 0.0f) : Vec2(0.0f, 1.0f));
        break;
    case Style::IN_OUT:
    case Style::OUT_IN:
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(Vec2(0.5f, 0.5f));
        timer->setBarChangeRate(Vec2::ONE);
        break;
    }
    // The member outlives this frame, so it holds its own reference, which the destructor
    // releases.
    timer->retain();
    return timer;
}

void TransitionProgress::drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    Scene* wiped = wipesInTheIncomingScene() ? _inScene : _outScene;
    Scene* under = wipesInTheIncomingScene() ? _outScene : _inScene;
    if (_capture.capture(renderer, wiped, flags) == nullptr) {
        TransitionScene::drawScenes(renderer, transform, flags);
        return;
    }
    // Waits for a successful capture because the timer needs the capture's sprite; after a failed
    // attempt the next draw tries again.
    if (_timer == nullptr) {
        _timer = makeTimer();
    }
    under->visit(renderer, transform, flags);
    if (_timer != nullptr) {
        // A shrinking outgoing scene counts down: at progress 0.25 it still shows 75 percent.
        float shown = wipesInTheIncomingScene() ? _progress : 1.0f - _progress;
        _timer->setPercentage(shown * 100.0f);
        _timer->visit(renderer, transform, flags);
    }
}

} // namespace platform
