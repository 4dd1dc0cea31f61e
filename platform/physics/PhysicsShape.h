#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct cpBody;
struct cpShape;

namespace platform {

class PhysicsBody;

// One collision shape of a body, backed by zero or more massless Chipmunk shapes
// (degenerate geometry gets none). Geometry is given in body space at the node's scale
// at attach time; the body rescales it when the node's scale changes. Area, mass and
// moment are computed here, the moment when first asked for; it is about the body origin,
// offset included.
class PhysicsShape : public Ref {
public:
    enum class Type { CIRCLE, BOX, POLYGON, EDGESEGMENT, EDGECHAIN };

    ~PhysicsShape() override;

    Type getType() const { return _type; }
    PhysicsBody* getBody() const { return _body; }

    float getArea() const { return _area; }
    float getMass() const { return _material.density * _area; }
    float getMoment() const { return getMass() * momentPerMass(); }
    // The offset from the body origin at the current scale.
    virtual Vec2 getOffset() const = 0;

    const PhysicsMaterial& getMaterial() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);
    float getDensity() const { return _material.density; }
    void setDensity(float density);
    float getRestitution() const { return _material.restitution; }
    void setRestitution(float restitution);
    float getFriction() const { return _material.friction; }
    void setFriction(float friction);

    std::uint32_t getCategoryBitmask() const { return _categoryBitmask; }
    void setCategoryBitmask(std::uint32_t bitmask) { _categoryBitmask = bitmask; }
    std::uint32_t getContactTestBitmask() const { return _contactTestBitmask; }
    void setContactTestBitmask(std::uint32_t bitmask) { _contactTestBitmask = bitmask; }
    std::uint32_t getCollisionBitmask() const { return _collisionBitmask; }
    void setCollisionBitmask(std::uint32_t bitmask) { _collisionBitmask = bitmask; }
    // Shapes in the same positive group always collide, in the same negative group never;
    // 0 is no group. The contact report still follows the masks.
    int getGroup() const { return _group; }
    void setGroup(int group) { _group = group; }

    // Whether the two shapes' masks and groups let them collide / be reported.
    static bool shouldCollide(const PhysicsShape& a, const PhysicsShape& b);
    static bool shouldReport(const PhysicsShape& a, const PhysicsShape& b);

    // The Chipmunk shapes: mostly one, held without a heap block of its own.
    class ChipmunkShapes {
    public:
        cpShape* const* begin() const { return _many.empty() ? &_one : _many.data(); }
        cpShape* const* end() const { return begin() + size(); }
        std::size_t size() const { return _many.empty() ? (_one != nullptr ? 1 : 0) : _many.size(); }
        bool empty() const { return size() == 0; }
        cpShape* front() const { return *begin(); }
        cpShape* operator[](std::size_t index) const { return begin()[index]; }
        void push_back(cpShape* shape);
        void clear();

    private:
        cpShape* _one = nullptr;
        std::vector<cpShape*> _many;
    };

    const ChipmunkShapes& getCPShapes() const { return _cpShapes; }

protected:
    PhysicsShape(Type type, const PhysicsMaterial& material);

    // Takes ownership of a body-less Chipmunk shape.
    void adoptCPShape(cpShape* shape);
    // Takes a body-less Chipmunk shape made in the subclass's own room, without a heap
    // block; the subclass's destructor ends it with destroyHeldCPShape().
    void holdCPShape(cpShape* shape);
    void destroyHeldCPShape();
    // A new shape made to stand alone: its bounding box set in world coordinates, so a raw
    // Chipmunk query with it sees the right area. A body's own factories, which attach the
    // shape at once, skip this.
    template <typename Shape>
    static Shape* standalone(Shape* shape)
    {
        if (shape != nullptr) {
            static_cast<PhysicsShape*>(shape)->updateBodylessBounds();
        }
        return shape;
    }
    // Sets the area and drops the moment, worked out again from momentOfUnitMass() when asked.
    void setArea(float area);
    // The moment of a unit mass about the body origin at the current geometry.
    virtual double momentOfUnitMass() const { return 0.0; }
    // Rebuilds the Chipmunk geometry and the mass properties for a relative scale.
    virtual void applyScale(const Vec2& scale) = 0;

private:
    friend class PhysicsBody;

    void attachToBody(PhysicsBody* body, cpBody* cpBody, bool contributesMass);
    void detachFromBody();
    void updateBodylessBounds();
    void materialChanged();
    void applyMaterial(cpShape* shape) const;
    float momentPerMass() const;

    Type _type;
    PhysicsMaterial _material;
    PhysicsBody* _body = nullptr;
    bool _contributesMass = false;
    ChipmunkShapes _cpShapes;
    cpShape* _heldShape = nullptr;
    float _area = 0.0f;
    mutable float _momentPerMass = 0.0f;
    mutable bool _momentKnown = true;

    std::uint32_t _categoryBitmask = 0xFFFFFFFFu;
    std::uint32_t _contactTestBitmask = 0u;
    std::uint32_t _collisionBitmask = 0xFFFFFFFFu;
    int _group = 0;
};

} // namespace platform
