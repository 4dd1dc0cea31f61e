/*
 * Each frame captures the one scene whose face is showing and draws it through a grid bent by a
 * projected turn. The eased tween sets the progress, from which the face, angle and zoom are all
 * derived, and the faces swap when the picture is edge-on.
 */
#include "platform/transition/TransitionFlip.h"

#include "platform/scene/actions/EaseAction.h"
#include "platform/transition/ProjectedTurn.h"
#include "platform/transition/TransitionTween.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace platform {

namespace {
constexpr float PI = 3.14159265358979f;
// Only tile corners follow the perspective and the image is interpolated between them, so a finer
// grid bends more smoothly at the cost of more vertices.
constexpr int GRID_COLUMNS = 16;
constexpr int GRID_ROWS = 12;
// The scale the zooming kinds shrink to half way through.
constexpr float ZOOMED_OUT_SCALE = 0.5f;

Vec2 axisDirection(TransitionFlip::Axis axis)
{
    switch (axis) {
    case TransitionFlip::Axis::VERTICAL:
        return {0.0f, 1.0f};
    case TransitionFlip::Axis::HORIZONTAL:
        return {1.0f, 0.0f};
    case TransitionFlip::Axis::DIAGONAL:
        break;
    }
    // Its length is not 1; ProjectedTurn normalises it.
    return {1.0f, 1.0f};
}
} // namespace

TransitionFlip* TransitionFlip::create(float duration, Scene* scene, Axis axis, Orientation orientation, bool zoom)
{
    return initialized(new (std::nothrow) TransitionFlip(axis, orientation, zoom), duration, scene);
}

TransitionFlip::TransitionFlip(Axis axis, Orientation orientation, bool zoom)
    : _axis(axis), _orientation(orientation), _zoom(zoom), _grid(GRID_COLUMNS, GRID_ROWS)
{
}

void TransitionFlip::onEnter()
{
    TransitionScene::onEnter();
    show(0.0f);
    // The easing is symmetric, so the swap still falls at half the duration.
    runAnimationThenFinish(
        EaseAction::create(TransitionTween::create(_duration, [this](float t) { show(t); }), EaseCurve::CubicInOut));
}

void TransitionFlip::show(float progress)
{
    _progress = progress;
    // Must match the test in drawScenes, so that the scene captured there is the one made visible
    // here.
    bool firstHalf = progress < 0.5f;
    _outScene->setVisible(firstHalf);
    _inScene->setVisible(!firstHalf);
}

void TransitionFlip::drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    bool firstHalf = _progress < 0.5f;
    // One capture serves both scenes, as only one face is seen at a time.
    Texture2D* texture = _capture.capture(renderer, firstHalf ? _outScene : _inScene, flags);
    if (texture == nullptr) {
        TransitionScene::drawScenes(renderer, transform, flags);
        return;
    }
    const Size& size = getContentSize();
    Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    // At 800 by 600 the eye is 1600 away, so a side edge 400 from a vertical axis grows by at most
    // a third when turned towards it.
    ProjectedTurn turn(centre, axisDirection(_axis), centre, 2.0f * std::max(size.width, size.height));
    float direction = _orientation == Orientation::LEFT_OVER ? 1.0f : -1.0f;
    // Half a turn in all; the incoming face comes from edge-on back to flat.
    float turned = firstHalf ? PI * _progress : PI * (_progress - 1.0f);
    turn.setAngle(direction * turned);
    if (_zoom) {
        // The sine is 0 at both ends and 1 half way, so the scale goes from 1 to 0.5 and back.
        turn.setZoom(1.0f - (1.0f - ZOOMED_OUT_SCALE) * std::sin(PI * _progress));
    }
    _grid.draw(renderer, texture, size, transform, [&turn](const Vec2& point) { return turn.apply(point); });
}

} // namespace platform
