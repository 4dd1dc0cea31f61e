/*
 * Keeps a plain list of the nodes placed in the editor and answers which of them lies under a
 * scene point. Nodes enter at the front, and the hit test walks from the front and stops at its
 * first match, so the latest addition wins where objects overlap. The list holds bare pointers, so
 * a node has to be removed before it is destroyed, because later queries dereference each entry
 * they visit.
 */
#include "craft/editor/StageMakeMediator.h"

#include "game/system/Ball.h"
#include "game/system/CollisionDetection.h"
#include "game/system/Level.h"
#include "game/system/line/Spline.h"
#include "game/system/line/SplineAnchor.h"
#include "game/system/object/IObjectInfo.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

using platform::Vec2;

namespace {

using Outline = std::vector<Vec2>;

// Unit outlines have corners from 0 to 1 and are scaled by a node's content size in
// containsPoint(). All three outlines run clockwise when y points up.
const Outline SQUARE_OUTLINE {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
const Outline TRIANGLE_OUTLINE {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};

const Outline& circleOutline()
{
    // Built on the first call and then reused. Twenty points lie 18 degrees apart, from i = 20 at
    // 360 degrees, about (1.0, 0.5), down to i = 1 at 18 degrees.
    static const Outline outline = [] {
        constexpr int POINTS = 20;
        constexpr double PI = 3.14159265358979323846;
        Outline points;
        for (int i = POINTS; i >= 1; --i) {
            const double angle = (i * 360 / POINTS) * PI / 180.0;
            points.emplace_back(static_cast<float>(0.5 + 0.5 * std::cos(angle)),
                                static_cast<float>(0.5 + 0.5 * std::sin(angle)));
        }
        return points;
    }();
    return outline;
}

const Outline& unitOutlineOf(object::Type type)
{
    switch (type) {
    case object::TRIANGLE:
    case object::DYNAMIC_TRIANGLE:
        return TRIANGLE_OUTLINE;
    case object::CIRCLE:
    case object::DYNAMIC_CIRCLE:
    case object::SPLINE_ANCHOR:
        return circleOutline();
    default:
        return SQUARE_OUTLINE;
    }
}

} // namespace

StageMakeMediator* StageMakeMediator::create()
{
    auto* mediator = new (std::nothrow) StageMakeMediator();
    return platform::autoreleaseIfInitialized(mediator, mediator != nullptr);
}

void StageMakeMediator::addManagedObjects(platform::Node* node)
{
    if (node == nullptr) {
        return;
    }
    _managedObjects.push_front(node);
    Level::clearPhysicsBody(node);
}

void StageMakeMediator::removeManagedObjects(platform::Node* node)
{
    // Compares pointers only. A node added twice has two entries, and one call erases the one
    // nearer the front.
    const auto found = std::find(_managedObjects.begin(), _managedObjects.end(), node);
    if (found != _managedObjects.end()) {
        _managedObjects.erase(found);
    }
}

int StageMakeMediator::getManagedObjectsCount() const
{
    return static_cast<int>(std::count_if(_managedObjects.begin(), _managedObjects.end(), [](platform::Node* node) {
        return dynamic_cast<Ball*>(node) == nullptr && dynamic_cast<SplineAnchor*>(node) == nullptr;
    }));
}

platform::Node* StageMakeMediator::getContainsObject(const Vec2& point) const
{
    for (platform::Node* node : _managedObjects) {
        if (containsPoint(node, point)) {
            return node;
        }
    }
    return nullptr;
}

bool StageMakeMediator::containsPoint(platform::Node* node, const Vec2& point)
{
    // The spline test comes first because a spline decides in its own node space and not by a
    // scaled unit outline.
    if (auto* spline = dynamic_cast<Spline*>(node)) {
        return spline->intersects(spline->convertToNodeSpace(point));
    }
    const auto* object = dynamic_cast<IObjectInfo*>(node);
    if (object == nullptr) {
        return false;
    }
    const platform::Size& size = node->getContentSize();
    const platform::AffineTransform toWorld = node->getNodeToWorldTransform();
    Outline outline;
    // The corners are moved into the scene, so position, rotation and scale are all covered by the
    // one transform. For a triangle of content size 100 by 50, the unit corner (0.5, 1) becomes
    // (50, 50) before the transform.
    for (const Vec2& unit : unitOutlineOf(object->getType())) {
        outline.push_back(toWorld.apply(Vec2(unit.x * size.width, unit.y * size.height)));
    }
    return CollisionDetection::intersectsPointToPolygon(outline, point);
}
