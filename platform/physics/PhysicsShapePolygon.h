#pragma once

#include "platform/physics/PhysicsShape.h"

#include <array>
#include <cstddef>
#include <vector>

struct cpVect;

namespace platform {

// A convex polygon: the hull of the given points, in any winding. Points that span no
// area (repeated or collinear) give a shape with no Chipmunk geometry and no mass.
class PhysicsShapePolygon : public PhysicsShape {
public:
    ~PhysicsShapePolygon() override;

    static PhysicsShapePolygon* create(const Vec2* points, int count,
                                       const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                       const Vec2& offset = Vec2::ZERO);
    // A polygon whose offset is given later by place(): the points are taken now, the
    // Chipmunk shape is made then. For shapes made before their body's origin is known.
    static PhysicsShapePolygon* createUnplaced(const Vec2* points, int count, const PhysicsMaterial& material);

    // Gives an unplaced polygon its offset and its Chipmunk shape, the same shape create()
    // makes with that offset; to be called before the polygon joins a body. Does nothing
    // on a placed polygon.
    void place(const Vec2& offset);

    // The hull, counter-clockwise, in body space at the current scale.
    const std::vector<Vec2>& getPoints() const;
    Vec2 getOffset() const override;
    bool isDegenerate() const { return getCPShapes().empty(); }

protected:
    PhysicsShapePolygon(Type type, const Vec2* points, int count, const PhysicsMaterial& material, const Vec2& offset);
    // Unplaced.
    PhysicsShapePolygon(Type type, const Vec2* points, int count, const PhysicsMaterial& material);
    void applyScale(const Vec2& scale) override;
    double momentOfUnitMass() const override;

private:
    friend class PhysicsBody;

    // Without a standalone shape's bounding box.
    static PhysicsShapePolygon* createForBody(const Vec2* points, int count, const PhysicsMaterial& material,
                                              const Vec2& offset);
    // The hull of the base points at the current scale, in a buffer the next hull reuses.
    std::vector<cpVect>& hullOfBasePoints() const;
    // The area of the hull the Chipmunk shape was last given, as Chipmunk worked it out.
    void updateMassProperties();

    // The points as given, offset included; the few of a box, a triangle or a quad held
    // without a heap block of their own.
    class BasePoints {
    public:
        void assign(const Vec2* points, std::size_t count);
        void offsetBy(const Vec2& offset);
        const Vec2* begin() const { return _many.empty() ? _few.data() : _many.data(); }
        Vec2* begin() { return _many.empty() ? _few.data() : _many.data(); }
        std::size_t size() const { return _size; }

    private:
        std::array<Vec2, 4> _few;
        std::vector<Vec2> _many;
        std::size_t _size = 0;
    };

    BasePoints _basePoints;
    Vec2 _baseOffset;
    bool _placed = false;
    Vec2 _scale {1.0f, 1.0f};
    double _hullArea = 0.0;
    // The Chipmunk shape's vertices, read when first asked for after a change.
    mutable std::vector<Vec2> _points;
    mutable bool _pointsRead = false;
    // The Chipmunk shape lives in _cpShapeRoom; the room's size is checked against
    // Chipmunk's struct where that is known.
    static constexpr std::size_t CP_POLY_SHAPE_BYTES = 600;
    alignas(8) unsigned char _cpShapeRoom[CP_POLY_SHAPE_BYTES];
};

} // namespace platform
