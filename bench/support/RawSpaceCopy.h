#pragma once

// A plain Chipmunk space holding copies of another space's bodies and shapes: the same
// types, poses, velocities, masses, geometry, materials, filters and surface velocities,
// and none of the engine layer's handlers, joints or velocity functions. The floor that
// the layer's own creation and step are measured against. With a cell size, the copy
// indexes its shapes in Chipmunk's spatial hash instead of its bounding-box tree.
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cstddef>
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
        copyContentsOf(source);
    }
    ~RawSpaceCopy()
    {
        clear();
        cpSpaceFree(_space);
    }
    RawSpaceCopy(const RawSpaceCopy&) = delete;
    RawSpaceCopy& operator=(const RawSpaceCopy&) = delete;

    // Copies of the source's bodies and shapes, added to those already held.
    void copyContentsOf(cpSpace* source)
    {
        cpSpaceEachBody(source, &RawSpaceCopy::copyBody, this);
        copyShapesOf(cpSpaceGetStaticBody(source), cpSpaceGetStaticBody(_space));
    }

    // Every copied shape and body removed and freed; the space itself kept.
    void clear()
    {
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
    }

    void step(double dt) { cpSpaceStep(_space, dt); }
    std::size_t bodies() const { return _bodies; }
    std::size_t shapes() const { return _shapes; }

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
        cpBodySetPosition(copy, cpBodyGetPosition(body));
        cpBodySetAngle(copy, cpBodyGetAngle(body));
        cpBodySetVelocity(copy, cpBodyGetVelocity(body));
        cpBodySetAngularVelocity(copy, cpBodyGetAngularVelocity(body));
        ++self->_bodies;
        self->copyShapesOf(body, copy);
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
};
