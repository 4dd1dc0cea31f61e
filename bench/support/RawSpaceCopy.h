#pragma once

// A plain Chipmunk space holding copies of another space's bodies, shapes and pin and pivot
// joints: the same space settings, body types, poses, velocities, masses, velocity
// functions, geometry, materials, filters and surface velocities, and none of the engine
// layer's handlers or node updates. The floor that the layer's own creation and step are
// measured against. With a cell size, the copy indexes its shapes in Chipmunk's spatial
// hash instead of its bounding-box tree.
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

class RawSpaceCopy {
public:
    explicit RawSpaceCopy(cpSpace* source, double hashCellSize = 0.0) : _space(cpSpaceNew())
    {
        if (hashCellSize > 0.0) {
            cpSpaceUseSpatialHash(_space, hashCellSize, HASH_CELLS);
        }
        cpSpaceSetGravity(_space, cpSpaceGetGravity(source));
        cpSpaceSetIterations(_space, cpSpaceGetIterations(source));
        cpSpaceSetDamping(_space, cpSpaceGetDamping(source));
        cpSpaceSetIdleSpeedThreshold(_space, cpSpaceGetIdleSpeedThreshold(source));
        cpSpaceSetSleepTimeThreshold(_space, cpSpaceGetSleepTimeThreshold(source));
        cpSpaceSetCollisionSlop(_space, cpSpaceGetCollisionSlop(source));
        cpSpaceSetCollisionBias(_space, cpSpaceGetCollisionBias(source));
        cpSpaceSetCollisionPersistence(_space, cpSpaceGetCollisionPersistence(source));
        copyContentsOf(source);
    }
    ~RawSpaceCopy()
    {
        clear();
        cpSpaceFree(_space);
    }
    RawSpaceCopy(const RawSpaceCopy&) = delete;
    RawSpaceCopy& operator=(const RawSpaceCopy&) = delete;

    // Copies of the source's bodies, shapes and joints, added to those already held.
    void copyContentsOf(cpSpace* source)
    {
        _copiedBodies.clear();
        _copiedBodies[cpSpaceGetStaticBody(source)] = cpSpaceGetStaticBody(_space);
        cpSpaceEachBody(source, &RawSpaceCopy::copyBody, this);
        copyShapesOf(cpSpaceGetStaticBody(source), cpSpaceGetStaticBody(_space));
        cpSpaceEachConstraint(source, &RawSpaceCopy::copyConstraint, this);
    }

    // Every copied joint, shape and body removed and freed; the space itself kept.
    void clear()
    {
        std::vector<cpConstraint*> constraints;
        cpSpaceEachConstraint(_space, &RawSpaceCopy::collect<cpConstraint>, &constraints);
        for (cpConstraint* constraint : constraints) {
            cpSpaceRemoveConstraint(_space, constraint);
            cpConstraintFree(constraint);
        }
        std::vector<cpShape*> shapes;
        cpSpaceEachShape(_space, &RawSpaceCopy::collect<cpShape>, &shapes);
        for (cpShape* shape : shapes) {
            cpSpaceRemoveShape(_space, shape);
            cpShapeFree(shape);
        }
        std::vector<cpBody*> bodies;
        cpSpaceEachBody(_space, &RawSpaceCopy::collect<cpBody>, &bodies);
        for (cpBody* body : bodies) {
            cpSpaceRemoveBody(_space, body);
            cpBodyFree(body);
        }
        _bodies = 0;
        _shapes = 0;
        _constraints = 0;
    }

    // Sets each copied body's pose and velocities to its source's as they are now, keeping the
    // copy's own shapes, contacts and index as they have aged; false, and nothing set, when
    // the source has gained or lost a body since it was copied.
    bool followStateOf(cpSpace* source)
    {
        std::vector<cpBody*> bodies;
        cpSpaceEachBody(source, &RawSpaceCopy::collect<cpBody>, &bodies);
        // The static bodies' entry is the one more.
        const bool same = bodies.size() + 1 == _copiedBodies.size() &&
            std::all_of(bodies.begin(), bodies.end(), [this](cpBody* body) { return _copiedBodies.count(body) != 0; });
        if (!same) {
            return false;
        }
        for (cpBody* body : bodies) {
            cpBody* copy = _copiedBodies[body];
            cpBodySetPosition(copy, cpBodyGetPosition(body));
            cpBodySetAngle(copy, cpBodyGetAngle(body));
            cpBodySetVelocity(copy, cpBodyGetVelocity(body));
            cpBodySetAngularVelocity(copy, cpBodyGetAngularVelocity(body));
        }
        return true;
    }

    void step(double dt) { cpSpaceStep(_space, dt); }
    std::size_t bodies() const { return _bodies; }
    std::size_t shapes() const { return _shapes; }
    std::size_t constraints() const { return _constraints; }

    // A copy of the shape on the given body, in no space; null for a kind it cannot copy.
    static cpShape* copyOf(cpShape* shape, cpBody* body)
    {
        cpShape* copy = nullptr;
        switch (shape->klass->type) {
        case CP_CIRCLE_SHAPE:
            copy = cpCircleShapeNew(body, cpCircleShapeGetRadius(shape), cpCircleShapeGetOffset(shape));
            break;
        case CP_SEGMENT_SHAPE:
            copy = cpSegmentShapeNew(body, cpSegmentShapeGetA(shape), cpSegmentShapeGetB(shape),
                                     cpSegmentShapeGetRadius(shape));
            break;
        case CP_POLY_SHAPE: {
            const int count = cpPolyShapeGetCount(shape);
            cpVect vertices[64];
            if (count > 64) {
                return nullptr;
            }
            for (int i = 0; i < count; ++i) {
                vertices[i] = cpPolyShapeGetVert(shape, i);
            }
            copy = cpPolyShapeNewRaw(body, count, vertices, cpPolyShapeGetRadius(shape));
            break;
        }
        case CP_NUM_SHAPES:
            return nullptr;
        }
        cpShapeSetElasticity(copy, cpShapeGetElasticity(shape));
        cpShapeSetFriction(copy, cpShapeGetFriction(shape));
        cpShapeSetSurfaceVelocity(copy, cpShapeGetSurfaceVelocity(shape));
        cpShapeSetFilter(copy, cpShapeGetFilter(shape));
        cpShapeSetSensor(copy, cpShapeGetSensor(shape));
        return copy;
    }

private:
    static constexpr int HASH_CELLS = 8192;

    struct ShapeTarget {
        RawSpaceCopy* copy;
        cpBody* body;
    };

    static void copyBody(cpBody* body, void* data)
    {
        auto* self = static_cast<RawSpaceCopy*>(data);
        cpBody* copy = nullptr;
        switch (cpBodyGetType(body)) {
        case CP_BODY_TYPE_DYNAMIC:
            copy = cpBodyNew(cpBodyGetMass(body), cpBodyGetMoment(body));
            break;
        case CP_BODY_TYPE_KINEMATIC:
            copy = cpBodyNewKinematic();
            break;
        case CP_BODY_TYPE_STATIC:
            copy = cpBodyNewStatic();
            break;
        }
        cpSpaceAddBody(self->_space, copy);
        cpBodySetCenterOfGravity(copy, cpBodyGetCenterOfGravity(body));
        cpBodySetVelocityUpdateFunc(copy, body->velocity_func);
        cpBodySetPositionUpdateFunc(copy, body->position_func);
        cpBodySetPosition(copy, cpBodyGetPosition(body));
        cpBodySetAngle(copy, cpBodyGetAngle(body));
        cpBodySetVelocity(copy, cpBodyGetVelocity(body));
        cpBodySetAngularVelocity(copy, cpBodyGetAngularVelocity(body));
        ++self->_bodies;
        self->_copiedBodies[body] = copy;
        self->copyShapesOf(body, copy);
    }

    static void copyConstraint(cpConstraint* constraint, void* data)
    {
        auto* self = static_cast<RawSpaceCopy*>(data);
        const auto a = self->_copiedBodies.find(cpConstraintGetBodyA(constraint));
        const auto b = self->_copiedBodies.find(cpConstraintGetBodyB(constraint));
        if (a == self->_copiedBodies.end() || b == self->_copiedBodies.end()) {
            return;
        }
        cpConstraint* copy = nullptr;
        if (cpConstraintIsPinJoint(constraint)) {
            copy = cpPinJointNew(a->second, b->second, cpPinJointGetAnchorA(constraint),
                                 cpPinJointGetAnchorB(constraint));
            cpPinJointSetDist(copy, cpPinJointGetDist(constraint));
        } else if (cpConstraintIsPivotJoint(constraint)) {
            copy = cpPivotJointNew2(a->second, b->second, cpPivotJointGetAnchorA(constraint),
                                    cpPivotJointGetAnchorB(constraint));
        } else {
            return;
        }
        cpConstraintSetMaxForce(copy, cpConstraintGetMaxForce(constraint));
        cpConstraintSetErrorBias(copy, cpConstraintGetErrorBias(constraint));
        cpConstraintSetMaxBias(copy, cpConstraintGetMaxBias(constraint));
        cpConstraintSetCollideBodies(copy, cpConstraintGetCollideBodies(constraint));
        cpSpaceAddConstraint(self->_space, copy);
        ++self->_constraints;
    }

    void copyShapesOf(cpBody* source, cpBody* target)
    {
        ShapeTarget shapeTarget {this, target};
        cpBodyEachShape(source, &RawSpaceCopy::copyShape, &shapeTarget);
    }

    static void copyShape(cpBody*, cpShape* shape, void* data)
    {
        auto* target = static_cast<ShapeTarget*>(data);
        if (cpShape* copy = copyOf(shape, target->body)) {
            cpSpaceAddShape(target->copy->_space, copy);
            ++target->copy->_shapes;
        }
    }

    template <typename Item>
    static void collect(Item* item, void* data)
    {
        static_cast<std::vector<Item*>*>(data)->push_back(item);
    }

    cpSpace* _space;
    std::size_t _bodies = 0;
    std::size_t _shapes = 0;
    std::size_t _constraints = 0;
    // Each source body's copy, for the joints; the static body's own among them.
    std::map<cpBody*, cpBody*> _copiedBodies;
};
