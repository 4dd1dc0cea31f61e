/*
 * Draws the part of a sprite that a percentage uncovers. The setters only store clamped values,
 * and each draw works out the shown region afresh as points in the unit square, from barQuad() or
 * radialFan(). Those points are mapped onto the sprite's own quad, and the triangles go to the
 * renderer with the sprite's texture and blending. The sprite is retained but not added as a
 * child, so updateColor() has to hand it this node's colour and opacity.
 */
#include "platform/render/ProgressTimer.h"

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

constexpr float TWO_PI = 6.28318530717958647692f;

// Clockwise angle from 12 o'clock, in [0, 2π); mirrored when counter-clockwise.
float sweepAngle(const Vec2& from, const Vec2& to, float direction)
{
    // With x as the first argument, zero points up and angles grow clockwise: a point straight to
    // the right gives π/2, or 3π/2 when direction is -1.
    float angle = std::atan2(direction * (to.x - from.x), to.y - from.y);
    return angle < 0.0f ? angle + TWO_PI : angle;
}

// Where the ray from `origin` at the sweep angle leaves the unit square.
Vec2 squareExit(const Vec2& origin, float angle, float direction)
{
    Vec2 ray(direction * std::sin(angle), std::cos(angle));
    // The nearest side the ray heads for wins. Components close to zero are skipped to avoid
    // dividing by them; the other one is then close to 1, so the start value is always replaced.
    // From the centre at angle 0 the distance is 0.5 and the exit (0.5, 1).
    float distance = 1e9f;
    if (ray.x > 1e-6f)
        distance = std::min(distance, (1.0f - origin.x) / ray.x);
    if (ray.x < -1e-6f)
        distance = std::min(distance, -origin.x / ray.x);
    if (ray.y > 1e-6f)
        distance = std::min(distance, (1.0f - origin.y) / ray.y);
    if (ray.y < -1e-6f)
        distance = std::min(distance, -origin.y / ray.y);
    return origin + ray * distance;
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return createWithInit<ProgressTimer, Sprite*>(&ProgressTimer::initWithSprite, sprite);
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer()
{
    safeRelease(_sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    assignRetained(_sprite, sprite);
    setContentSize(_sprite != nullptr ? _sprite->getContentSize() : Size::ZERO);
    // A sprite set later has not yet received this node's colour and opacity.
    updateColor();
}

void ProgressTimer::setType(Type type)
{
    _type = type;
}

void ProgressTimer::setPercentage(float percentage)
{
    _percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint)
{
    // Inside the unit square, squareExit() gets no negative distance.
    _midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate)
{
    _barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setReverseDirection(bool reverse)
{
    _reverseDirection = reverse;
}

void ProgressTimer::updateColor()
{
    if (_sprite != nullptr) {
        _sprite->updateDisplayedOpacity(getDisplayedOpacity());
        _sprite->updateDisplayedColor(getDisplayedColor());
    }
}

std::vector<Vec2> ProgressTimer::barQuad() const
{
    float alpha = _percentage / 100.0f;
    // Only axes that change are mirrored; along a fixed axis the midpoint stays.
    Vec2 midpoint = _reverseDirection ? Vec2(_barChangeRate.x > 0.0f ? 1.0f - _midpoint.x : _midpoint.x,
                                             _barChangeRate.y > 0.0f ? 1.0f - _midpoint.y : _midpoint.y)
                                      : _midpoint;
    // A rate of 0 keeps the full extent on that axis, half 0.5, and a rate of 1 follows the
    // percentage: 25% gives half 0.125.
    Vec2 half((1.0f - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
              (1.0f - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
    Vec2 low = midpoint - half;
    Vec2 high = midpoint + half;
    // Keep the extent inside the square by sliding it.
    auto slide = [](float& lo, float& hi) {
        if (lo < 0.0f) {
            hi -= lo;
            lo = 0.0f;
        }
        if (hi > 1.0f) {
            lo -= hi - 1.0f;
            hi = 1.0f;
        }
    };
    // With midpoint 0 and half 0.125 the range -0.125 to 0.125 becomes 0 to 0.25, so the bar grows
    // from that edge. The extent is at most 1, so sliding off one side does not push it over the
    // other.
    slide(low.x, high.x);
    slide(low.y, high.y);
    return {low, Vec2(high.x, low.y), Vec2(low.x, high.y), high};
}

std::vector<Vec2> ProgressTimer::radialFan() const
{
    float direction = _reverseDirection ? -1.0f : 1.0f;
    float sweep = TWO_PI * _percentage / 100.0f;
    std::vector<Vec2> fan {_midpoint, squareExit(_midpoint, 0.0f, direction)};
    std::array<Vec2, 4> corners {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
    // The fan needs its rim points in sweep order. At 50% from the centre it runs (0.5, 1), (1,
    // 1), (1, 0), (0.5, 0).
    std::sort(corners.begin(), corners.end(), [&](const Vec2& a, const Vec2& b) {
        return sweepAngle(_midpoint, a, direction) < sweepAngle(_midpoint, b, direction);
    });
    for (const Vec2& corner : corners) {
        // A corner that is the midpoint itself has no direction and would only repeat the hub.
        if (corner != _midpoint && sweepAngle(_midpoint, corner, direction) < sweep) {
            fan.push_back(corner);
        }
    }
    fan.push_back(squareExit(_midpoint, sweep, direction));
    return fan;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    if (_sprite == nullptr || _percentage <= 0.0f || _sprite->getTexture() == nullptr) {
        return;
    }
    // The sprite's quad, bilinearly interpolated at unit-square points.
    std::array<Vertex, 4> quad = _sprite->makeQuad();
    auto at = [&quad](const Vec2& p) {
        auto mix = [](const Vertex& a, const Vertex& b, float t) {
            Vertex result = a;
            result.x = a.x + (b.x - a.x) * t;
            result.y = a.y + (b.y - a.y) * t;
            result.u = a.u + (b.u - a.u) * t;
            result.v = a.v + (b.v - a.v) * t;
            return result;
        };
        // Corners 0 and 1 are the y = 0 side and 2 and 3 the y = 1 side. Fields other than
        // position and texture coordinates are copied from corner 0.
        return mix(mix(quad[0], quad[1], p.x), mix(quad[2], quad[3], p.x), p.y);
    };
    std::vector<Vec2> points = _type == Type::BAR ? barQuad() : radialFan();
    std::vector<Vertex> vertices;
    vertices.reserve(points.size());
    for (const Vec2& point : points) {
        vertices.push_back(at(point));
    }
    std::vector<std::uint16_t> indices;
    if (_type == Type::BAR) {
        indices = {0, 1, 2, 3, 2, 1};
    } else {
        // Every triangle shares the midpoint at index 0. A fan has at most seven points, so 16-bit
        // indices are ample.
        for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
            indices.insert(indices.end(), {0, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i + 1)});
        }
    }
    GLProgramState* state = _sprite->hasCustomProgram() ? _sprite->getGLProgramState() : nullptr;
    renderer->addTriangles(getGlobalZOrder(), _sprite->getTexture(), state, _sprite->getBlendFunc(), vertices.data(),
                           vertices.size(), indices.data(), indices.size(), transform);
}

} // namespace platform
