/*
 * Turns one captured scene about the left edge and draws it over the other, which is drawn live.
 * onEnter only starts a tween that stores the progress; drawScenes reads it on each visit to work
 * out the angle. The grid then passes its points through that turn to get the page's shape.
 */
#include "platform/transition/TransitionPageTurn.h"

#include "platform/transition/ProjectedTurn.h"
#include "platform/transition/TransitionTween.h"

#include <algorithm>
#include <new>

namespace platform {

namespace {
constexpr float HALF_PI = 1.57079632679f;
constexpr int GRID_COLUMNS = 16;
constexpr int GRID_ROWS = 12;
} // namespace

TransitionPageTurn* TransitionPageTurn::create(float duration, Scene* scene, bool backwards)
{
    return initialized(new (std::nothrow) TransitionPageTurn(backwards), duration, scene);
}

TransitionPageTurn::TransitionPageTurn(bool backwards) : _backwards(backwards), _grid(GRID_COLUMNS, GRID_ROWS) {}

void TransitionPageTurn::sceneOrder()
{
    // The page has to be on top in the flat fallback too, which follows this order.
    _isInSceneOnTop = _backwards;
}

void TransitionPageTurn::onEnter()
{
    TransitionScene::onEnter();
    _progress = 0.0f;
    runAnimationThenFinish(TransitionTween::create(_duration, [this](float t) { _progress = t; }));
}

void TransitionPageTurn::drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    Scene* page = _backwards ? _inScene : _outScene;
    Scene* under = _backwards ? _outScene : _inScene;
    Texture2D* texture = _capture.capture(renderer, page, flags);
    if (texture == nullptr) {
        TransitionScene::drawScenes(renderer, transform, flags);
        return;
    }
    under->visit(renderer, transform, flags);
    const Size& size = getContentSize();
    // Hinged at the left edge; the right side lifts towards the eye.
    ProjectedTurn turn(Vec2::ZERO, Vec2(0.0f, -1.0f), Vec2(size.width * 0.5f, size.height * 0.5f),
                       2.0f * std::max(size.width, size.height));
    // Backwards runs the angle from a quarter turn down to flat: at progress 0.25 it is 0.75 of 90
    // degrees, or 67.5.
    turn.setAngle(HALF_PI * (_backwards ? 1.0f - _progress : _progress));
    _grid.draw(renderer, texture, size, transform, [&turn](const Vec2& point) { return turn.apply(point); });
}

} // namespace platform
