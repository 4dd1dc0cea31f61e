/*
 * Runs a Chipmunk space in step with scene nodes: poses flow from nodes to bodies, the space is
 * stepped, and results flow back to the nodes. A lock depth covers the stretches in which Chipmunk
 * is at work or nodes are being moved; changes handed to runWhenUnlocked in that time collect in a
 * queue that the outermost unlock drains in order. Chipmunk's begin and separate callbacks become
 * contact events, paired through a mark on the arbiter. Teardown takes joints out first, then
 * bodies, then frees the space.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/base/ScopedOutputMute.h"
#include "platform/physics/ChipmunkConversions.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsContact.h"
#include "platform/physics/PhysicsDebugNode.h"
#include "platform/physics/PhysicsJointDistance.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <algorithm>
#include <limits>
#include <new>

namespace platform {
namespace {

// A debug build of the physics library announces itself on stdout with its first space.
cpSpace* newSpace()
{
    static bool announced = false;
    if (announced) {
        return cpSpaceNew();
    }
    announced = true;
    // Lives until the function returns, so it covers the cpSpaceNew call in the return statement.
    ScopedOutputMute mute(stdout);
    return cpSpaceNew();
}

// Marks, in an arbiter's user data, a pair that was reported at begin.
char reportedPairMark;

const Vec2 DEFAULT_GRAVITY {0.0f, -500.0f};

struct QueryContext {
    PhysicsWorld::ShapeQueryFunc func;
    void* data;
    int overlaps;
};

void countQueryOverlap(cpShape* shape, cpContactPointSet* points, void* data)
{
    auto* context = static_cast<QueryContext*>(data);
    // Counted before looking at func, so a query with a null func still works as a plain overlap
    // test.
    ++context->overlaps;
    if (context->func != nullptr) {
        context->func(shape, points, context->data);
    }
}

} // namespace

PhysicsWorld* PhysicsWorld::create()
{
    auto* world = new (std::nothrow) PhysicsWorld();
    return autoreleaseIfInitialized(world, world != nullptr && world->init());
}

PhysicsWorld::PhysicsWorld() = default;

bool PhysicsWorld::init()
{
    _space = newSpace();
    if (_space == nullptr) {
        return false;
    }
    cpSpaceSetGravity(_space, toCP(DEFAULT_GRAVITY));
    // Every pair meets the space's own default handler, which calls no wildcard handlers;
    // asking for it through cpSpaceAddDefaultCollisionHandler would make every contact look
    // up two wildcard handlers and call them on every step.
    cpCollisionHandler& handler = _space->defaultHandler;
    handler.beginFunc = beginCallback;
    handler.separateFunc = separateCallback;
    // The callbacks are static; this pointer comes back as their data argument and leads them to
    // the world.
    handler.userData = this;
    return true;
}

PhysicsWorld::~PhysicsWorld()
{
    if (_autoStepScheduled) {
        Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    }
    _pending.clear();
    if (_debugNode != nullptr) {
        _debugNode->detachWorld();
        _debugNode->removeFromParent();
        safeRelease(_debugNode);
    }
    // Tearing down reports nothing: the scene and its listeners are going away.
    _reportingContacts = false;
    // Never released: changes queued while joints and bodies leave must not run on a
    // half-dismantled world, and the second clear of the queue drops them.
    lock();
    while (!_joints.empty()) {
        removeJointFromSpace(_joints.back());
    }
    while (!_bodies.empty()) {
        _bodies.back()->leaveSpace();
    }
    // The list does not retain these bodies, which may outlive the world, so their pointers back
    // to it are cleared.
    for (PhysicsBody* body : _directBodies) {
        body->_directWorld = nullptr;
    }
    _pending.clear();
    if (_space != nullptr) {
        cpSpaceFree(_space);
    }
}

void PhysicsWorld::setGravity(const Vec2& gravity)
{
    cpSpaceSetGravity(_space, toCP(finiteOrZero(gravity)));
}

Vec2 PhysicsWorld::getGravity() const
{
    return fromCP(cpSpaceGetGravity(_space));
}

void PhysicsWorld::setScene(Scene* scene)
{
    _scene = scene;
    updateDebugNode();
}

void PhysicsWorld::setDebugDrawMask(int mask)
{
    _debugDrawMask = mask;
    updateDebugNode();
}

void PhysicsWorld::updateDebugNode()
{
    bool wanted = _debugDrawMask != DEBUGDRAW_NONE && _scene != nullptr;
    if (wanted && _debugNode == nullptr) {
        _debugNode = PhysicsDebugNode::create(this);
        // The world holds its own reference besides the scene's, so the pointer stays valid even
        // if the node is taken out of the scene.
        _debugNode->retain();
        _scene->addChild(_debugNode, std::numeric_limits<int>::max());
    } else if (!wanted && _debugNode != nullptr) {
        _debugNode->removeFromParent();
        safeRelease(_debugNode);
    }
}

void PhysicsWorld::setAutoStep(bool autoStep)
{
    _autoStep = autoStep;
    // The wish for auto-step and the scheduled callback are kept apart: without a running scene
    // the flag is stored and nothing is scheduled, and sceneEntered calls again with the stored
    // flag to catch up.
    bool running = _scene != nullptr && _scene->isRunning();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (_autoStep && running && !_autoStepScheduled) {
        scheduler->scheduleUpdateCallback([this](float dt) { step(dt); }, this, 0, false);
        _autoStepScheduled = true;
    } else if ((!_autoStep || !running) && _autoStepScheduled) {
        scheduler->unscheduleUpdate(this);
        _autoStepScheduled = false;
    }
}

void PhysicsWorld::sceneEntered(Scene* scene)
{
    setScene(scene);
    setAutoStep(_autoStep);
}

void PhysicsWorld::sceneExited(Scene*)
{
    if (_autoStepScheduled) {
        Director::getInstance()->getScheduler()->unscheduleUpdate(this);
        // _autoStep keeps its value, so stepping resumes when a scene is entered again.
        _autoStepScheduled = false;
    }
}

// Stepping

void PhysicsWorld::step(float dt)
{
    // Written as a negation so that a NaN dt is refused along with zero and negative ones. A step
    // asked for from inside a callback is dropped, not queued.
    if (isLocked() || !(dt > 0.0f)) {
        return;
    }
    // A callback or a queued change may release the world; this reference keeps it alive until the
    // step has finished.
    retain();
    syncBodies(false);
    lock();
    cpSpaceStep(_space, dt);
    // Drains the changes queued by callbacks before any node is written, so a body removed during
    // the step is no longer in the loop below.
    unlock();
    // Locked again, so that the bodies hold still: a change made as a node moves waits.
    lock();
    for (PhysicsBody* body : _bodies) {
        body->writeBackToNode();
    }
    unlock();
    release();
}

void PhysicsWorld::updateBodies()
{
    if (!isLocked()) {
        syncBodies(true);
    }
}

void PhysicsWorld::syncBodies(bool reindexMoved)
{
    // Comes first so that bodies whose entry was still queued are synced in the same pass.
    drainPending();
    for (PhysicsBody* body : _bodies) {
        if (body->syncFromNode() && reindexMoved) {
            // The step re-indexes by itself; queries between steps need fresh bounding boxes.
            cpSpaceReindexShapesForBody(_space, body->getCPBody());
        }
    }
}

void PhysicsWorld::unlock()
{
    // Locks nest: a query made in a contact callback takes the depth from 1 to 2 and back to 1,
    // which drains nothing; the queue waits for the step's own unlock.
    if (--_lockDepth == 0) {
        drainPending();
    }
}

bool PhysicsWorld::isLocked() const
{
    return _lockDepth > 0;
}

void PhysicsWorld::runWhenUnlocked(Vector<Ref*> keep, std::function<void()> change)
{
    if (isLocked()) {
        _pending.push_back({std::move(keep), std::move(change)});
    } else {
        change();
    }
}

void PhysicsWorld::drainPending()
{
    // A change may itself lock and unlock, which leads back here. The inner call returns at once
    // and leaves anything newly queued to the loop already running, which keeps the order.
    if (_draining) {
        return;
    }
    _draining = true;
    retain();
    // Goes by index and reads the size afresh each time, as a change can append to the queue. The
    // entry is moved out first because such an append may reallocate the vector under it.
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        PendingChange pending = std::move(_pending[i]);
        pending.change();
    }
    _pending.clear();
    _draining = false;
    release();
}

// Membership

void PhysicsWorld::addBody(PhysicsBody* body)
{
    if (body == nullptr) {
        return;
    }
    body->setDirectWorld(this);
    body->updateWorldMembership();
}

void PhysicsWorld::removeBody(PhysicsBody* body)
{
    // A body can be registered directly without having entered the space, so either link counts; a
    // body of another world is left alone.
    if (body != nullptr && (body->_world == this || body->_directWorld == this)) {
        body->removeFromWorld();
    }
}

void PhysicsWorld::bodyEntered(PhysicsBody* body)
{
    _bodies.pushBack(body);
}

void PhysicsWorld::bodyLeft(PhysicsBody* body)
{
    _bodies.eraseObject(body);
}

void PhysicsWorld::rememberDirectBody(PhysicsBody* body)
{
    _directBodies.push_back(body);
}

void PhysicsWorld::forgetDirectBody(PhysicsBody* body)
{
    _directBodies.erase(std::remove(_directBodies.begin(), _directBodies.end(), body), _directBodies.end());
}

// Joints

void PhysicsWorld::addJoint(PhysicsJointDistance* joint)
{
    if (joint == nullptr) {
        return;
    }
    // The conditions are tested when the change runs, not when it is queued. A joint queued after
    // its bodies' entry therefore finds them in the world, and one added twice is ignored the
    // second time.
    runWhenUnlocked(Vector<Ref*> {this, joint}, [this, joint] {
        if (joint->_world != nullptr || joint->getBodyA()->getWorld() != this ||
            joint->getBodyB()->getWorld() != this) {
            return;
        }
        cpSpaceAddConstraint(_space, joint->getCPConstraint());
        joint->_world = this;
        _joints.pushBack(joint);
    });
}

void PhysicsWorld::removeJoint(PhysicsJointDistance* joint)
{
    if (joint == nullptr) {
        return;
    }
    runWhenUnlocked(Vector<Ref*> {this, joint}, [this, joint] {
        if (joint->_world == this) {
            removeJointFromSpace(joint);
        }
    });
}

void PhysicsWorld::removeJointsOf(PhysicsBody* body)
{
    // Works on a copy, since each removal erases from _joints.
    Vector<PhysicsJointDistance*> joints = _joints;
    for (PhysicsJointDistance* joint : joints) {
        if (joint->getBodyA() == body || joint->getBodyB() == body) {
            removeJointFromSpace(joint);
        }
    }
}

void PhysicsWorld::removeJointFromSpace(PhysicsJointDistance* joint)
{
    if (cpSpaceContainsConstraint(_space, joint->getCPConstraint())) {
        cpSpaceRemoveConstraint(_space, joint->getCPConstraint());
    }
    // Cleared before the erase, which may drop the last reference to the joint.
    joint->_world = nullptr;
    _joints.eraseObject(joint);
}

// Queries

bool PhysicsWorld::shapeQuery(ShapeQueryFunc func, PhysicsShape* shape, void* data)
{
    if (shape == nullptr) {
        return false;
    }
    updateBodies();
    QueryContext context {func, data, 0};
    retain();
    lock();
    // A shape may consist of several Chipmunk shapes, each queried in turn, so func can be called
    // more than once for the same shape of the world.
    for (cpShape* cpShape : shape->getCPShapes()) {
        // Chipmunk refreshes a query shape from its body's transform. Without a body nothing does,
        // so the identity transform brings its cached geometry up to date and makes its own
        // coordinates world coordinates.
        if (cpShapeGetBody(cpShape) == nullptr) {
            cpShapeUpdate(cpShape, cpTransformIdentity);
        }
        cpSpaceShapeQuery(_space, cpShape, countQueryOverlap, &context);
    }
    unlock();
    release();
    return context.overlaps > 0;
}

// Contacts

unsigned char PhysicsWorld::beginCallback(cpArbiter* arbiter, cpSpace*, void* data)
{
    return static_cast<PhysicsWorld*>(data)->handleBegin(arbiter) ? cpTrue : cpFalse;
}

void PhysicsWorld::separateCallback(cpArbiter* arbiter, cpSpace*, void* data)
{
    static_cast<PhysicsWorld*>(data)->handleSeparate(arbiter);
}

bool PhysicsWorld::handleBegin(cpArbiter* arbiter)
{
    // Starts each pair unmarked, so that handleSeparate stays silent for a pair that leaves this
    // method early.
    cpArbiterSetUserData(arbiter, nullptr);
    cpShape* a = nullptr;
    cpShape* b = nullptr;
    cpArbiterGetShapes(arbiter, &a, &b);
    // The solver skips pairs without a dynamic body, but begin is still called for them.
    if (cpBodyGetType(cpShapeGetBody(a)) != CP_BODY_TYPE_DYNAMIC &&
        cpBodyGetType(cpShapeGetBody(b)) != CP_BODY_TYPE_DYNAMIC) {
        return false;
    }
    auto* shapeA = static_cast<PhysicsShape*>(cpShapeGetUserData(a));
    auto* shapeB = static_cast<PhysicsShape*>(cpShapeGetUserData(b));
    bool collide = PhysicsShape::shouldCollide(*shapeA, *shapeB);
    if (!_reportingContacts || !PhysicsShape::shouldReport(*shapeA, *shapeB)) {
        return collide;
    }
    // Set before the outcome is known: a pair that does not collide, or that a listener turns
    // down, still gets its separate event.
    cpArbiterSetUserData(arbiter, &reportedPairMark);

    cpContactPointSet set = cpArbiterGetContactPointSet(arbiter);
    PhysicsContact::ContactData contactData;
    // Points beyond the fixed capacity of ContactData are left out.
    contactData.count = std::min(set.count, PhysicsContact::ContactData::POINT_MAX);
    for (int i = 0; i < contactData.count; ++i) {
        contactData.points[i] = fromCP(set.points[i].pointA);
    }
    contactData.normal = fromCP(set.normal);
    PhysicsContact contact(PhysicsContact::EventCode::BEGIN, shapeA, shapeB, contactData);
    dispatchContact(contact);
    // A listener can veto a collision but cannot bring about one that shouldCollide ruled out.
    return collide && contact.getResult();
}

void PhysicsWorld::handleSeparate(cpArbiter* arbiter)
{
    if (cpArbiterGetUserData(arbiter) != &reportedPairMark) {
        return;
    }
    // The mark is used up here, so one reported begin yields at most one separate event. It goes
    // even when reporting is off.
    cpArbiterSetUserData(arbiter, nullptr);
    if (!_reportingContacts) {
        return;
    }
    cpShape* a = nullptr;
    cpShape* b = nullptr;
    cpArbiterGetShapes(arbiter, &a, &b);
    PhysicsContact contact(PhysicsContact::EventCode::SEPARATE, static_cast<PhysicsShape*>(cpShapeGetUserData(a)),
                           static_cast<PhysicsShape*>(cpShapeGetUserData(b)), PhysicsContact::ContactData());
    dispatchContact(contact);
}

void PhysicsWorld::dispatchContact(PhysicsContact& contact)
{
    // The contact lives on the caller's stack, and handleBegin reads its result right after this
    // call, so a listener has to decide during the dispatch and must not keep the pointer.
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&contact);
}

} // namespace platform
