/*
 * Builds a wheel once and then only rotates it. The same list of points feeds a draw node and a
 * physics body, so what is seen and what collides share one geometry. Hub discs go on top as
 * sprites, with circles added to the same body. After that the per-frame update changes nothing
 * but the node's rotation.
 */
#include "game/system/object/Gear.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/object/PrimitiveFactory.h"
#include "game/system/object/UnitSprite.h"

#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/render/DrawNode.h"

#include <cmath>
#include <new>
#include <vector>

using platform::Vec2;

namespace {

constexpr float PI = 3.1415927f;
constexpr const char* HUB_FRAME = "object_unit_circle.png";
const platform::PhysicsMaterial HUB_MATERIAL {1.0f, 0.1f, 0.0f};
const platform::Color3B HUB_COLORS[] = {{149, 149, 149}, {166, 166, 166}, {255, 255, 255}};

float radians(float degrees)
{
    return degrees * PI / 180.0f;
}

} // namespace

Gear* Gear::create(Direction direction, float size, bool dynamic, float toothSize, const platform::Color4F& color,
                   const platform::PhysicsMaterial& material)
{
    auto* gear = new (std::nothrow) Gear();
    return platform::autoreleaseIfInitialized(
        gear, gear != nullptr && gear->initWithShape(direction, size, dynamic, toothSize, color, material));
}

std::array<Vec2, 4> Gear::createRotateLineVertices(const Vec2& a, const Vec2& b, float width)
{
    return PrimitiveFactory::createRotateLineVertices(a, b, width);
}

bool Gear::initWithShape(Direction direction, float size, bool dynamic, float toothSize, const platform::Color4F& color,
                         const platform::PhysicsMaterial& material)
{
    if (!Node::init()) {
        return false;
    }
    setContentSize({size, size});
    setAnchorPoint({0.5f, 0.5f});
    const Vec2 centre {size / 2, size / 2};

    // Each spoke tip followed by the centre, counter-clockwise from the top; relative to
    // the centre, which is their mean.
    std::vector<Vec2> points;
    // For size 60 the list starts (0, 60), (0, 0), (-42.4, 42.4), (0, 0). Returning to the centre
    // after each tip makes every neighbouring pair in the list a spoke.
    for (int k = 0; k < SPOKES; ++k) {
        const float angle = radians(45.0f * static_cast<float>(k));
        points.push_back(Vec2 {-std::sin(angle), std::cos(angle)} * size);
        points.push_back(Vec2::ZERO);
    }

    auto* drawNode = platform::DrawNode::create();
    auto* body = platform::PhysicsBody::create();
    const float toothRadius = toothSize / 2;
    // The dots and circles of half the tooth size round off the ends of the bars. The first point
    // has no predecessor, so it gets no bar.
    for (std::size_t j = 0; j < points.size(); ++j) {
        drawNode->drawDot(points[j], toothRadius, color);
        body->addShape(platform::PhysicsShapeCircle::create(toothRadius, material, points[j]));
        if (j == 0) {
            continue;
        }
        // The corners are centred on the origin. Drawing needs them moved to the bar's middle,
        // while the polygon shape takes them unmoved with the middle as its offset; passing the
        // moved ones there would shift the bar twice.
        const Vec2 middle = (points[j - 1] + points[j]) * 0.5f;
        const std::array<Vec2, 4> corners = createRotateLineVertices(points[j - 1], points[j], toothSize);
        std::array<Vec2, 4> placed = corners;
        for (Vec2& corner : placed) {
            corner += middle;
        }
        drawNode->drawPolygon(placed.data(), 4, color, 0.0f, color);
        body->addShape(platform::PhysicsShapePolygon::create(corners.data(), 4, material, middle));
    }
    // Points are relative to the wheel's centre, so the draw node's origin has to sit in the
    // middle of the content box.
    drawNode->setPosition(centre);
    addChild(drawNode);

    for (int k = 0; k < 3; ++k) {
        UnitSprite* disc = UnitSprite::create(HUB_FRAME);
        if (disc == nullptr) {
            return false;
        }
        // Each disc is smaller than the one before, which leaves a ring of the earlier one
        // showing: size 60 gives scales 80, 60 and 40.
        disc->setScale(2 * size - static_cast<float>(k + 2) * size / 3);
        disc->setAnchorPoint({0.5f, 0.5f});
        disc->setColor(HUB_COLORS[k]);
        drawNode->addChild(disc, Z_ORDER);
        body->addShape(platform::PhysicsShapeCircle::create(2 * size / 3, HUB_MATERIAL));
    }
    body->setDynamic(dynamic);
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    setPhysicsBody(body);
    setLocalZOrder(Z_ORDER);
    _direction = direction;
    _toothSize = toothSize;
    scheduleUpdate();
    return true;
}

void Gear::update(float dt)
{
    // At 30 degrees per second a frame of 0.1 s turns the wheel by 3 degrees, and a full turn
    // takes 12 s whatever the frame rate.
    setRotation(getRotation() + (_direction == 0 ? _speed : -_speed) * dt);
}

void Gear::toJson(StageJson::Writer&) {}
