/*
 * Redraws a physics world's shapes and joints from scratch each time the node is drawn. draw()
 * calls redraw(), which empties the node, reads the world's debug mask, and walks the bodies with
 * their shapes and then the joints. Each shape goes to a helper chosen by its type, and the
 * helpers turn Chipmunk's body-local geometry into world points before adding them to the
 * DrawNode.
 */
#include "platform/physics/PhysicsDebugNode.h"

#include "platform/physics/ChipmunkConversions.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsJointDistance.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace platform {
namespace {

constexpr int CIRCLE_POINTS = 24;
const Color4F DYNAMIC_OUTLINE {1.0f, 0.3f, 0.3f, 1.0f};
const Color4F FIXED_OUTLINE {0.3f, 1.0f, 0.3f, 1.0f};
const Color4F FILL {1.0f, 1.0f, 1.0f, 0.15f};
const Color4F JOINT_COLOR {0.3f, 0.6f, 1.0f, 1.0f};

void drawCircle(DrawNode* node, cpShape* shape, const Color4F& outline)
{
    cpBody* body = cpShapeGetBody(shape);
    cpVect centre = cpBodyLocalToWorld(body, cpCircleShapeGetOffset(shape));
    double radius = cpCircleShapeGetRadius(shape);
    double angle = cpBodyGetAngle(body);
    std::vector<Vec2> rim;
    // Starting at the body's angle puts the first rim point on the body's own x axis; the 24
    // points lie 15 degrees apart.
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        double a = angle + 2.0 * M_PI * i / CIRCLE_POINTS;
        rim.push_back(fromCP(cpvadd(centre, cpvmult(cpv(std::cos(a), std::sin(a)), radius))));
    }
    node->drawPolygon(rim.data(), CIRCLE_POINTS, FILL, 0.5f, outline);
    node->drawLine(fromCP(centre), rim.front(), outline); // shows the rotation
}

void drawPolygon(DrawNode* node, cpShape* shape, const Color4F& outline)
{
    cpBody* body = cpShapeGetBody(shape);
    std::vector<Vec2> points;
    // Vertices are stored relative to the body, so each needs the body's position and rotation
    // applied.
    for (int i = 0; i < cpPolyShapeGetCount(shape); ++i) {
        points.push_back(fromCP(cpBodyLocalToWorld(body, cpPolyShapeGetVert(shape, i))));
    }
    node->drawPolygon(points.data(), static_cast<int>(points.size()), FILL, 0.5f, outline);
}

void drawSegment(DrawNode* node, cpShape* shape, const Color4F& outline)
{
    cpBody* body = cpShapeGetBody(shape);
    // A segment's radius may be 0, so at least 0.5 is used to keep thin edges visible.
    node->drawSegment(fromCP(cpBodyLocalToWorld(body, cpSegmentShapeGetA(shape))),
                      fromCP(cpBodyLocalToWorld(body, cpSegmentShapeGetB(shape))),
                      std::max(0.5f, static_cast<float>(cpSegmentShapeGetRadius(shape))), outline);
}

void drawShape(DrawNode* node, const PhysicsShape* shape, const Color4F& outline)
{
    // An edge chain has one Chipmunk segment per link; a shape with no Chipmunk shapes draws
    // nothing.
    for (cpShape* cpShape : shape->getCPShapes()) {
        switch (shape->getType()) {
        case PhysicsShape::Type::CIRCLE:
            drawCircle(node, cpShape, outline);
            break;
        case PhysicsShape::Type::BOX:
        case PhysicsShape::Type::POLYGON:
            drawPolygon(node, cpShape, outline);
            break;
        case PhysicsShape::Type::EDGESEGMENT:
        case PhysicsShape::Type::EDGECHAIN:
            drawSegment(node, cpShape, outline);
            break;
        }
    }
}

} // namespace

PhysicsDebugNode* PhysicsDebugNode::create(PhysicsWorld* world)
{
    auto* node = new (std::nothrow) PhysicsDebugNode(world);
    return autoreleaseIfInitialized(node, node != nullptr && node->init());
}

PhysicsDebugNode::PhysicsDebugNode(PhysicsWorld* world) : _world(world) {}

void PhysicsDebugNode::redraw()
{
    // Clearing comes before the world check, so a detached node ends up empty instead of keeping
    // its last picture.
    clear();
    if (_world == nullptr) {
        return;
    }
    int mask = _world->getDebugDrawMask();
    if ((mask & PhysicsWorld::DEBUGDRAW_SHAPE) != 0) {
        for (const PhysicsBody* body : _world->getAllBodies()) {
            const Color4F& outline = body->isDynamic() ? DYNAMIC_OUTLINE : FIXED_OUTLINE;
            for (const PhysicsShape* shape : body->getShapes()) {
                drawShape(this, shape, outline);
            }
        }
    }
    if ((mask & PhysicsWorld::DEBUGDRAW_JOINT) != 0) {
        for (const PhysicsJointDistance* joint : _world->getAllJoints()) {
            drawLine(joint->getBodyA()->getPosition(), joint->getBodyB()->getPosition(), JOINT_COLOR);
            // At distance 0 the two origins meet and the line has no length, so the dot still
            // marks the joint.
            drawDot(joint->getBodyB()->getPosition(), 2.0f, JOINT_COLOR);
        }
    }
}

void PhysicsDebugNode::draw(Renderer* renderer, const AffineTransform& transform, std::uint32_t flags)
{
    if (renderer == nullptr) {
        return;
    }
    // Rebuilt before the base class draws, so the picture shows the poses of this frame.
    redraw();
    DrawNode::draw(renderer, transform, flags);
}

} // namespace platform
