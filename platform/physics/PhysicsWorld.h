#pragma once

#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/scene/NodeBody.h"

#include <functional>
#include <vector>

struct cpArbiter;
struct cpContactPointSet;
struct cpShape;
struct cpSpace;

namespace platform {

class PhysicsBody;
class PhysicsContact;
class PhysicsDebugNode;
class PhysicsJointDistance;
class PhysicsShape;
class Scene;

// The simulation of one scene, over a Chipmunk space. The caller steps it with a fixed
// dt. While the space is locked (inside a step, a contact callback, a query, or the
// separate callbacks a removal fires) every change to membership, shapes, body types and
// joints is queued and applied in order once the lock is released; between steps changes
// apply at once.
class PhysicsWorld : public SceneWorld {
public:
    static constexpr int DEBUGDRAW_NONE = 0;
    static constexpr int DEBUGDRAW_SHAPE = 1 << 0;
    static constexpr int DEBUGDRAW_JOINT = 1 << 1;
    static constexpr int DEBUGDRAW_ALL = DEBUGDRAW_SHAPE | DEBUGDRAW_JOINT;

    using ShapeQueryFunc = void (*)(cpShape* shape, cpContactPointSet* points, void* data);

    static PhysicsWorld* create();
    ~PhysicsWorld() override;

    void setGravity(const Vec2& gravity);
    Vec2 getGravity() const;

    // With auto-step on, the world steps by the frame time while its scene runs.
    void setAutoStep(bool autoStep);
    bool isAutoStep() const { return _autoStep; }

    // Applies pending changes, pushes node poses to bodies, steps the space, applies the
    // changes queued meanwhile and writes dynamic bodies back to their nodes; changes made
    // while the nodes move wait until they all have.
    void step(float dt);
    // The first two parts of a step, without stepping, leaving the space's index up to
    // date for queries; does nothing while locked.
    void updateBodies();

    // Bodies attached to running nodes join by themselves; these are for bodies without a node.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    const Vector<PhysicsBody*>& getAllBodies() const { return _bodies; }

    // Both bodies must be in this world; the joint leaves when either body does.
    void addJoint(PhysicsJointDistance* joint);
    void removeJoint(PhysicsJointDistance* joint);
    const Vector<PhysicsJointDistance*>& getAllJoints() const { return _joints; }

    // Calls func for every shape of the world overlapping the query shape, whatever its
    // masks, after bringing bodies up to date (inside a step, against the poses of the
    // step). A body-less query shape is in world coordinates. True when at least one
    // overlap was seen. Changes func makes to the world wait until the query is over.
    bool shapeQuery(ShapeQueryFunc func, PhysicsShape* shape, void* data);

    bool isLocked() const;
    // Runs the change now, or after the lock is released; keep stays alive until then.
    void runWhenUnlocked(Vector<Ref*> keep, std::function<void()> change);

    // While the mask is not DEBUGDRAW_NONE, an outline drawing of the world sits on top of its scene.
    void setDebugDrawMask(int mask);
    int getDebugDrawMask() const { return _debugDrawMask; }
    PhysicsDebugNode* getDebugNode() const { return _debugNode; }

    Scene* getScene() const { return _scene; }
    void setScene(Scene* scene);
    cpSpace* getCPSpace() const { return _space; }

    void sceneEntered(Scene* scene) override;
    void sceneExited(Scene* scene) override;
    PhysicsWorld* asPhysicsWorld() override { return this; }

private:
    friend class PhysicsBody;

    struct PendingChange {
        Vector<Ref*> keep;
        std::function<void()> change;
    };

    PhysicsWorld();
    bool init();

    // Called by bodies when they actually enter and leave the space.
    void bodyEntered(PhysicsBody* body);
    void bodyLeft(PhysicsBody* body);
    void rememberDirectBody(PhysicsBody* body);
    void forgetDirectBody(PhysicsBody* body);
    void removeJointsOf(PhysicsBody* body);
    void removeJointFromSpace(PhysicsJointDistance* joint);

    void lock() { ++_lockDepth; }
    void unlock();
    void drainPending();
    void syncBodies(bool reindexMoved);
    void updateDebugNode();
    void dispatchContact(PhysicsContact& contact);
    bool handleBegin(cpArbiter* arbiter);
    void handleSeparate(cpArbiter* arbiter);

    static unsigned char beginCallback(cpArbiter* arbiter, cpSpace* space, void* data);
    static void separateCallback(cpArbiter* arbiter, cpSpace* space, void* data);

    cpSpace* _space = nullptr;
    Scene* _scene = nullptr;
    Vector<PhysicsBody*> _bodies;
    Vector<PhysicsJointDistance*> _joints;
    // Bodies without a node that were added directly; not retained.
    std::vector<PhysicsBody*> _directBodies;
    std::vector<PendingChange> _pending;
    int _lockDepth = 0;
    bool _draining = false;
    bool _autoStep = false;
    bool _autoStepScheduled = false;
    bool _reportingContacts = true;
    int _debugDrawMask = DEBUGDRAW_NONE;
    PhysicsDebugNode* _debugNode = nullptr;
};

} // namespace platform
