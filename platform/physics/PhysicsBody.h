#pragma once

#include "platform/base/AffineTransform.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/scene/NodeBody.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct cpBody;

namespace platform {

class Node;
class PhysicsShape;
class PhysicsWorld;

// A rigid body attached to a node. Dynamic bodies are simulated and write their pose back
// to the node; every other body follows its node each step with zero velocity. Mass and
// moment are kept here (about the body origin, which is the node's anchor) and applied
// whenever the body is dynamic.
class PhysicsBody : public NodeBody {
public:
    static constexpr float DEFAULT_MASS = 1.0f;
    static constexpr float DEFAULT_MOMENT = 200.0f;

    static PhysicsBody* create();
    static PhysicsBody* create(float mass, float moment);
    // One-shape bodies, dynamic unless asked otherwise; a body made non-dynamic here skips
    // the mass a dynamic body would be given and lose at once.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                     const Vec2& offset = Vec2::ZERO, bool dynamic = true);
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                  const Vec2& offset = Vec2::ZERO, bool dynamic = true);
    static PhysicsBody* createPolygon(const Vec2* points, int count,
                                      const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO, bool dynamic = true);
    // Edge bodies are non-dynamic.
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                          float border = 1.0f);
    static PhysicsBody* createEdgeChain(const Vec2* points, int count,
                                        const PhysicsMaterial& material = PHYSICSBODY_MATERIAL_DEFAULT,
                                        float border = 1.0f);

    ~PhysicsBody() override;

    // Shapes. A shape belongs to one body at a time; adding it again is a no-op.
    PhysicsShape* addShape(PhysicsShape* shape, bool addMassAndMoment = true);
    // Adds each shape with its mass and moment, setting the Chipmunk body's mass once.
    void addShapes(const std::vector<PhysicsShape*>& shapes);
    void removeShape(PhysicsShape* shape);
    void removeAllShapes();
    const Vector<PhysicsShape*>& getShapes() const { return _shapes; }

    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    // A disabled body leaves the world and stays on its node; enabling puts it back.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void removeFromWorld();
    // The world the body is simulated in, or null.
    PhysicsWorld* getWorld() const { return _world; }

    // Explicit values survive type and scale changes. A mass must be positive and finite,
    // a moment positive (infinite locks rotation); other values are ignored.
    void setMass(float mass);
    float getMass() const;
    void setMoment(float moment);
    float getMoment() const;
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotationEnabled; }
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return _gravityEnabled; }

    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    // Radians per second, counter-clockwise.
    void setAngularVelocity(float velocity);
    float getAngularVelocity() const;
    // Radians added to the node's angle.
    void setRotationOffset(float radians)
    {
        _rotationOffset = radians;
        _syncedRevision = NEVER_SYNCED;
    }
    float getRotationOffset() const { return _rotationOffset; }
    // World-space offset of the body from the node's anchor.
    void setPositionOffset(const Vec2& offset)
    {
        _positionOffset = offset;
        _syncedRevision = NEVER_SYNCED;
    }
    const Vec2& getPositionOffset() const { return _positionOffset; }
    // World pose of the body origin; the angle is in radians, counter-clockwise.
    Vec2 getPosition() const;
    float getAngle() const;

    // Masks apply to every shape the body holds when they are set.
    void setCategoryBitmask(std::uint32_t bitmask);
    std::uint32_t getCategoryBitmask() const { return _categoryBitmask; }
    void setContactTestBitmask(std::uint32_t bitmask);
    std::uint32_t getContactTestBitmask() const { return _contactTestBitmask; }
    void setCollisionBitmask(std::uint32_t bitmask);
    std::uint32_t getCollisionBitmask() const { return _collisionBitmask; }
    void setGroup(int group);
    int getGroup() const { return _group; }

    Node* getNode() const { return _node; }
    cpBody* getCPBody() const
    {
        if (_massUnapplied) {
            applyUnappliedMass();
        }
        return _cpBody;
    }

    void nodeAttached(Node* node) override;
    void nodeDetached(Node* node) override;
    void nodeEntered(Node* node) override;
    void nodeExited(Node* node) override;
    void nodeTransformChanged(Node* node) override;

private:
    friend class PhysicsWorld;
    friend class PhysicsShape;

    explicit PhysicsBody(bool dynamic);
    static PhysicsBody* createOfType(bool dynamic);
    // Factories of one-shape bodies.
    static PhysicsBody* createWithShape(PhysicsShape* shape, bool dynamic);

    // Queues the call when the body's world is locked; true when it did.
    template <typename Change>
    bool deferIfLocked(Change&& change, Ref* alsoKeep = nullptr);
    void applyBodyType();
    // Zero velocity and spin of a non-dynamic body, touching Chipmunk only when it moves.
    void stopKinematicMotion();
    // Sets a dynamic body's mass and moment on the Chipmunk body: at once in a space, else
    // when it enters one or its Chipmunk body is asked for.
    void applyMassAndMoment();
    void applyUnappliedMass() const;
    // Sums every shape's mass and moment anew: now for a dynamic body, when next asked for
    // otherwise (most bodies are never dynamic, and their mass is never used).
    void recomputeMassAndMoment();
    // Adds one new shape's share to the sums, so building a body shape by shape stays linear.
    void addShapeMassAndMoment(const PhysicsShape* shape);
    void refreshShapeSums() const;
    // The mass and moment that are not explicit, from the sums.
    void useShapeSums() const;
    void shapeMassChanged() { recomputeMassAndMoment(); }
    void addShapeToSpace(PhysicsShape* shape);
    void removeShapeFromSpace(PhysicsShape* shape);

    // Moves the body into the world it should be in: that of its running node's scene,
    // or the one it was added to directly, or none while disabled.
    void updateWorldMembership();
    PhysicsWorld* targetWorld() const;
    void enterSpace(PhysicsWorld* world);
    void leaveSpace();
    // Set by PhysicsWorld::addBody/removeBody for bodies without a node.
    void setDirectWorld(PhysicsWorld* world);

    // The world transform, rotation and scale of the node's parent, worked out again only
    // when another parent is asked for or the parent or one of its ancestors moved.
    class ParentFrame {
    public:
        void select(const Node* parent);
        const AffineTransform& toWorld() const { return _toWorld; }
        const AffineTransform& toParent();
        float rotation() const { return _rotation; }
        const Vec2& scale() const { return _scale; }

    private:
        const Node* _parent = nullptr;
        // The parent's world placement revision the frame was worked out at.
        std::uint64_t _revision = 0;
        bool _valid = false;
        bool _hasInverse = false;
        AffineTransform _toWorld;
        AffineTransform _toParent;
        float _rotation = 0.0f;
        Vec2 _scale {1.0f, 1.0f};
    };

    // The node's pose in world space; scale is relative to the scale at attach time.
    struct NodePose {
        Vec2 position;
        float angle = 0.0f;
        Vec2 scale {1.0f, 1.0f};
    };
    NodePose computeNodePose() const;
    // Non-dynamic bodies take their node's pose with zero velocity; dynamic ones only
    // when code moved the node. Skipped while neither the node nor an ancestor moved
    // since the body's last sync. True when the body moved.
    bool syncFromNode();
    void writeBackToNode();
    void setRelativeScale(const Vec2& scale);

    // The Chipmunk body lives in _cpBodyRoom, without a heap block of its own; the room's
    // size is checked against Chipmunk's struct where that is known.
    static constexpr std::size_t CP_BODY_BYTES = 272;
    cpBody* _cpBody = nullptr;
    alignas(8) unsigned char _cpBodyRoom[CP_BODY_BYTES];
    Node* _node = nullptr;
    mutable ParentFrame _parentFrame;
    // The world whose space holds the body.
    PhysicsWorld* _world = nullptr;
    PhysicsWorld* _directWorld = nullptr;
    Vector<PhysicsShape*> _shapes;

    bool _dynamic = true;
    bool _enabled = true;
    bool _rotationEnabled = true;
    bool _gravityEnabled = true;
    bool _massExplicit = false;
    bool _momentExplicit = false;
    bool _nodeRunning = false;
    bool _nodeMovedByCode = true;
    bool _writingBack = false;
    bool _massApplicationHeld = false;
    mutable bool _massUnapplied = false;
    mutable bool _shapeSumsStale = false;
    mutable float _mass = DEFAULT_MASS;
    mutable float _moment = DEFAULT_MOMENT;
    mutable double _shapeMassSum = 0.0;
    mutable double _shapeMomentSum = 0.0;
    float _rotationOffset = 0.0f;
    Vec2 _positionOffset;
    Vec2 _attachScale {1.0f, 1.0f};
    Vec2 _relativeScale {1.0f, 1.0f};
    // The node's world placement revision of the last sync, with the body's own settings
    // unchanged since.
    static constexpr std::uint64_t NEVER_SYNCED = 0;
    std::uint64_t _syncedRevision = NEVER_SYNCED;

    std::uint32_t _categoryBitmask = 0xFFFFFFFFu;
    std::uint32_t _contactTestBitmask = 0u;
    std::uint32_t _collisionBitmask = 0xFFFFFFFFu;
    int _group = 0;
};

} // namespace platform
