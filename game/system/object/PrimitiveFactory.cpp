/*
 * Builds scenery nodes whose drawing and physics body are made from the same measurements. Apart
 * from the circle with a radius, which is left to Circle, the creators finish in setObstacleBody,
 * which applies the masks, the body and the z-order. The box is made static here, while the other
 * bodies keep the dynamic setting they are created with. createBoldLine is the most involved: it
 * joins tips and rotated bars into one drawing and one body with many shapes.
 */
#include "game/system/object/PrimitiveFactory.h"

#include "game/system/PhysicsBitmaskConstants.h"
#include "game/system/StagePhysicsConstants.h"
#include "game/system/object/Circle.h"
#include "game/system/object/PrimitiveObject.h"
#include "game/system/object/UnitSprite.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

namespace {

constexpr int LOCAL_Z_ORDER = PrimitiveObject::LOCAL_Z_ORDER;
const platform::Color3B FIXED_GREY_BYTES {149, 149, 149};

// createBoldLine calls this after its shapes have been added, so the masks are set on a body that
// is already complete.
void setObstacleBody(platform::Node* node, platform::PhysicsBody* body)
{
    PhysicsBitmaskConstants::Obstacle.setToPhysicsBody(body);
    node->setPhysicsBody(body);
    node->setLocalZOrder(LOCAL_Z_ORDER);
}

// Exact comparison: a grey that differs from MOVABLE_COLOR in the last digit, or in alpha alone,
// gives a fixed circle.
bool sameColor(const platform::Color4F& a, const platform::Color4F& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

platform::Sprite* PrimitiveFactory::createBox(const platform::Size& size)
{
    platform::Sprite* sprite = platform::Sprite::create();
    // A size of 100 by 20 is drawn as 101 by 21, while the body below stays 100 by 20.
    sprite->setTextureRect(platform::Rect(0.0f, 0.0f, size.width + 1.0f, size.height + 1.0f));
    sprite->setColor(FIXED_GREY_BYTES);
    platform::PhysicsBody* body = platform::PhysicsBody::createBox(size, OBJECT_MATERIAL, Vec2::ZERO);
    body->setDynamic(false);
    setObstacleBody(sprite, body);
    return sprite;
}

UnitSprite* PrimitiveFactory::createCircle(const platform::Color4F& color)
{
    UnitSprite* sprite = UnitSprite::create("object_unit_circle.png");
    if (sprite == nullptr) {
        return nullptr;
    }
    // With radius 0.5 the diameter is 1, so the caller's scale factor is the diameter in points.
    setObstacleBody(sprite, platform::PhysicsBody::createCircle(0.5f, OBJECT_MATERIAL, Vec2::ZERO));
    sprite->setColor(platform::Color3B(color));
    return sprite;
}

Circle* PrimitiveFactory::createCircle(float radius, const platform::Color4F& color)
{
    return Circle::create(radius, sameColor(color, PrimitiveObject::MOVABLE_COLOR));
}

platform::DrawNode* PrimitiveFactory::createPolygon(const std::vector<Vec2>& points, const platform::Color4F& color,
                                                    const platform::PhysicsMaterial&)
{
    platform::DrawNode* node = platform::DrawNode::create();
    const int count = static_cast<int>(points.size());
    node->drawPolygon(points.data(), count, color, 0.0f, color);
    node->setAnchorPoint({0.5f, 0.5f});
    setObstacleBody(node, platform::PhysicsBody::createPolygon(points.data(), count, POLYGON_MATERIAL, Vec2::ZERO));
    return node;
}

// Takes the corners of a 2 by 2 square, stretches them to half the length and half the width, then
// rotates them to the line's direction. From (0, 0) to (10, 0) with width 4 the result is (-5,
// -2), (-5, 2), (5, 2), (5, -2). The corners stay around the origin, so the caller has to add the
// middle of the segment.
std::array<Vec2, 4> PrimitiveFactory::createRotateLineVertices(const Vec2& from, Vec2 to, float width)
{
    const Vec2 d = to - from;
    const float halfLength = std::sqrt(d.x * d.x + d.y * d.y) / 2.0f;
    const float angle = std::atan2(d.y, d.x);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    std::array<Vec2, 4> corners {Vec2(-1.0f, -1.0f), Vec2(-1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(1.0f, -1.0f)};
    for (Vec2& corner : corners) {
        const Vec2 scaled(corner.x * halfLength, corner.y * width / 2.0f);
        corner = {scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c};
    }
    return corners;
}

platform::DrawNode* PrimitiveFactory::createBoldLine(const std::vector<Vec2>& points, LineTipType tip, float width,
                                                     const platform::Color4F& color, const platform::PhysicsMaterial&)
{
    platform::DrawNode* node = platform::DrawNode::create();
    platform::PhysicsBody* body = platform::PhysicsBody::create();
    // Returns before points.front(), which must not be called on an empty vector; the result is a
    // node with a body that has no shapes.
    if (points.empty()) {
        setObstacleBody(node, body);
        return node;
    }
    Vec2 centre;
    Vec2 low = points.front();
    Vec2 high = points.front();
    for (const Vec2& point : points) {
        centre = centre + point;
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    // The mean of the points, not the middle of their bounding box: (0, 0), (0, 0) and (30, 0)
    // give (10, 0), not (15, 0).
    centre = centre / static_cast<float>(points.size());
    const Vec2 extent = high - low;
    node->setContentSize(platform::Size(extent));
    // Moves the mean to half the extent, which is where the 0.5 anchor lies inside the node. Since
    // the node is placed at the mean, the drawing appears at the coordinates the caller gave.
    const Vec2 drawShift = extent * 0.5f - centre;
    const float half = width / 2.0f;

    for (std::size_t j = 0; j < points.size(); ++j) {
        const Vec2 drawn = points[j] + drawShift;
        // Body shapes are measured from the mean, whereas drawn points are measured from the
        // node's lower-left corner.
        const Vec2 offset = points[j] - centre;
        if (tip == ROUND) {
            node->drawDot(drawn, half, color);
            body->addShape(platform::PhysicsShapeCircle::create(half, BOLD_LINE_MATERIAL, offset));
        } else if (tip == SQUARE) {
            node->drawSolidRect(drawn - Vec2(half, half), drawn + Vec2(half, half), color);
            body->addShape(platform::PhysicsShapeBox::create({width, width}, BOLD_LINE_MATERIAL, offset));
        }
        // The first point has a tip but no bar before it, so n points give n - 1 bars.
        if (j == 0) {
            continue;
        }
        std::array<Vec2, 4> bar = createRotateLineVertices(points[j - 1], points[j], width);
        const Vec2 middle = (points[j - 1] + points[j]) * 0.5f;
        // A copy is moved for the drawing; the original stays around the origin because the
        // physics shape gets its offset separately.
        std::array<Vec2, 4> drawnBar = bar;
        for (Vec2& corner : drawnBar) {
            corner = corner + middle + drawShift;
        }
        node->drawPolygon(drawnBar.data(), 4, color, 0.0f, color);
        body->addShape(platform::PhysicsShapePolygon::create(bar.data(), 4, BOLD_LINE_MATERIAL, middle - centre));
    }
    node->setPosition(centre);
    node->setAnchorPoint({0.5f, 0.5f});
    setObstacleBody(node, body);
    return node;
}
