/*
 * Hides or moves the tiles of a captured outgoing scene according to the progress, over the live
 * incoming scene. The constructor picks the grid from the style, and onEnter starts a tween that
 * calls show(), which only rewrites the tiles' offsets and opacities. drawScenes later captures
 * the outgoing scene and draws it with whatever state show() left.
 */
#include "platform/transition/TransitionTiles.h"

#include "platform/scene/Director.h"
#include "platform/scene/actions/EaseAction.h"
#include "platform/transition/TransitionTween.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <random>

namespace platform {

namespace {
constexpr int SPLIT_PARTS = 3;
constexpr int GRID_COLUMNS = 16;
// How much of the progress one tile takes to fade.
constexpr float FADE_SPAN = 0.25f;
constexpr unsigned int TURN_OFF_SEED = 1u;

TextureTiles tilesFor(TransitionTiles::Style style)
{
    switch (style) {
    case TransitionTiles::Style::SPLIT_COLUMNS:
        return {SPLIT_PARTS, 1};
    case TransitionTiles::Style::SPLIT_ROWS:
        return {1, SPLIT_PARTS};
    default:
        break;
    }
    Size window = Director::getInstance()->getWinSize();
    // Rows follow the window's shape to keep the tiles nearly square: 480 by 320 gives 16 * 320 /
    // 480 = 10.67, so 11 rows. The lower limits guard against a zero width and a grid without
    // rows.
    int rows = static_cast<int>(std::lround(GRID_COLUMNS * window.height / std::max(window.width, 1.0f)));
    return {GRID_COLUMNS, std::max(rows, 1)};
}
} // namespace

TransitionTiles* TransitionTiles::create(float duration, Scene* scene, Style style)
{
    return initialized(new (std::nothrow) TransitionTiles(style), duration, scene);
}

TransitionTiles::TransitionTiles(Style style) : _style(style), _tiles(tilesFor(style)) {}

void TransitionTiles::sceneOrder()
{
    // Keeps the outgoing scene in view in the fallback drawing, until finish() hides it.
    _isInSceneOnTop = false;
}

void TransitionTiles::onEnter()
{
    TransitionScene::onEnter();
    // Must be filled before the first show(), which indexes it.
    if (_style == Style::TURN_OFF) {
        _turnOffOrder.resize(static_cast<std::size_t>(_tiles.getTileCount()));
        std::iota(_turnOffOrder.begin(), _turnOffOrder.end(), 0);
        std::shuffle(_turnOffOrder.begin(), _turnOffOrder.end(), std::minstd_rand(TURN_OFF_SEED));
    }
    show(0.0f);
    ActionInterval* animation = TransitionTween::create(_duration, [this](float t) { show(t); });
    bool splits = _style == Style::SPLIT_COLUMNS || _style == Style::SPLIT_ROWS;
    runAnimationThenFinish(splits ? EaseAction::create(animation, EaseCurve::QuadraticIn) : animation);
}

float TransitionTiles::fadeOrder(int index) const
{
    Vec2 centre = _tiles.tileCentre(index);
    switch (_style) {
    case Style::FADE_TOP_RIGHT:
        return (centre.x + centre.y) * 0.5f;
    case Style::FADE_BOTTOM_LEFT:
        return 1.0f - (centre.x + centre.y) * 0.5f;
    case Style::FADE_UP:
        return centre.y;
    default:
        break;
    }
    return 1.0f - centre.y;
}

void TransitionTiles::show(float progress)
{
    const Size& size = getContentSize();
    int count = _tiles.getTileCount();
    // Starts from untouched tiles, so the result depends on this progress alone, not on earlier
    // calls.
    _tiles.reset();
    switch (_style) {
    case Style::TURN_OFF: {
        // Rounding up makes the first tile go as soon as the progress leaves 0, and all are gone
        // at 1.
        auto gone = static_cast<int>(std::ceil(progress * static_cast<float>(count)));
        for (int i = 0; i < std::min(gone, count); ++i) {
            _tiles.tile(_turnOffOrder[static_cast<std::size_t>(i)]).opacity = 0;
        }
        break;
    }
    case Style::SPLIT_COLUMNS:
    case Style::SPLIT_ROWS:
        for (int i = 0; i < count; ++i) {
            float away = (i % 2 == 0 ? 1.0f : -1.0f) * progress;
            _tiles.tile(i).offset =
                _style == Style::SPLIT_COLUMNS ? Vec2(0.0f, away * size.height) : Vec2(away * size.width, 0.0f);
        }
        break;
    default:
        for (int i = 0; i < count; ++i) {
            // Progress is stretched to 1.25 so that a tile of order 1 also ends fully faded. At
            // progress 0.5 a tile of order 0.5 has faded (0.625 - 0.5) / 0.25 = 0.5, giving
            // opacity 128.
            float faded = std::clamp((progress * (1.0f + FADE_SPAN) - fadeOrder(i)) / FADE_SPAN, 0.0f, 1.0f);
            _tiles.tile(i).opacity = static_cast<std::uint8_t>(std::lround((1.0f - faded) * 255.0f));
        }
        break;
    }
}

void TransitionTiles::drawScenes(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    Texture2D* texture = _capture.capture(renderer, _outScene, flags);
    if (texture == nullptr) {
        TransitionScene::drawScenes(renderer, transform, flags);
        return;
    }
    _inScene->visit(renderer, transform, flags);
    _tiles.draw(renderer, texture, getContentSize(), transform);
}

} // namespace platform
