/*
 * Keeps a Chipmunk rigid body and a scene node in step. Node and enable changes go through
 * updateWorldMembership, which moves the body into or out of a world's space. syncFromNode carries
 * the node's pose and scale to Chipmunk, and writeBackToNode carries a dynamic body's simulated
 * pose back, both through one cached parent frame. Changes to shapes, type or membership asked for
 * while the world is locked are queued and tried again later. Mass and moment are summed from the
 * shapes lazily and written to Chipmunk only for a dynamic body.
 */
#include "platform/physics/PhysicsBody.h"

#include "platform/physics/ChipmunkConversions.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsShapeBox.h"
#include "platform/physics/PhysicsShapeCircle.h"
#include "platform/physics/PhysicsShapeEdgeChain.h"
#include "platform/physics/PhysicsShapeEdgeSegment.h"
#include "platform/physics/PhysicsShapePolygon.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cmath>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr float DEGREES_PER_RADIAN = 57.29577951308232f;
// Shapes never shrink below this fraction of their attach-time size, so a node scaled
// to 0 keeps well-defined geometry.
constexpr float MIN_RELATIVE_SCALE = 1e-3f;

// Keeps the sign, so a mirrored node stays mirrored: 0 becomes 0.001, -0.0002 becomes -0.001, and
// NaN or infinity becomes 1.
float clampRelativeScale(float scale)
{
    if (!std::isfinite(scale)) {
        return 1.0f;
    }
    if (std::fabs(scale) < MIN_RELATIVE_SCALE) {
        return scale < 0.0f ? -MIN_RELATIVE_SCALE : MIN_RELATIVE_SCALE;
    }
    return scale;
}

// A scale that can serve as the reference for later relative scales.
float usableReferenceScale(float scale)
{
    // computeNodePose divides by this value, so a node attached at scale 0 gets the reference 1
    // instead of causing a division by zero.
    return std::isfinite(scale) && std::fabs(scale) >= MIN_RELATIVE_SCALE ? scale : 1.0f;
}

// Runs Chipmunk's own velocity step with zero gravity in place of the space's, so damping and
// applied forces still act.
void updateVelocityWithoutGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt)
{
    cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

// A Chipmunk body as cpBodyNew with the default mass and moment makes it, turned kinematic
// unless dynamic.
cpBody prototypeCPBody(bool dynamic)
{
    cpBody* made = cpBodyNew(PhysicsBody::DEFAULT_MASS, PhysicsBody::DEFAULT_MOMENT);
    if (!dynamic) {
        cpBodySetType(made, CP_BODY_TYPE_KINEMATIC);
    }
    cpBody copy;
    // A plain byte copy may outlive the freed original because a fresh body is in no space and has
    // no shapes or constraints linked to it.
    std::memcpy(&copy, made, sizeof(cpBody));
    cpBodyFree(made);
    return copy;
}

// The prototype's copy, made in the given room: each of Chipmunk's setters checks the whole body.
cpBody* newCPBody(void* room, bool dynamic)
{
    // Both prototypes are built once, on the first call; after that a new body costs one struct
    // copy.
    static const cpBody dynamicBody = prototypeCPBody(true);
    static const cpBody kinematicBody = prototypeCPBody(false);
    auto* body = new (room) cpBody(dynamic ? dynamicBody : kinematicBody);
    return body;
}

struct ChainTotals {
    float rotation = 0.0f;
    Vec2 scale {1.0f, 1.0f};
};

// Chipmunk's bounding-box tree is not rebalanced on insertion: shapes that follow each
// other along a line, added in that order, make it a chain that every later insertion
// walks down. Adding the middle shape first, then the middles of the halves, level by
// level, keeps it balanced.
void addInBalancedOrder(cpSpace* space, const std::vector<cpShape*>& shapes)
{
    if (shapes.size() == 1) {
        cpSpaceAddShape(space, shapes.front());
        return;
    }
    // Half-open, none empty; kept by the thread for the next call, as bodies enter by the hundred.
    thread_local std::vector<std::pair<std::size_t, std::size_t>> ranges;
    ranges.clear();
    if (!shapes.empty()) {
        ranges.emplace_back(0, shapes.size());
    }
    // The list doubles as a queue: ranges appended in the loop are visited later in the same loop.
    // Seven shapes go in as 3, 1, 5, 0, 2, 4, 6.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // Copied, not referenced, because the emplace_back calls below may reallocate the vector.
        const auto [begin, end] = ranges[i];
        const std::size_t middle = begin + (end - begin) / 2;
        cpSpaceAddShape(space, shapes[middle]);
        if (begin < middle) {
            ranges.emplace_back(begin, middle);
        }
        if (middle + 1 < end) {
            ranges.emplace_back(middle + 1, end);
        }
    }
}

// Sets a non-dynamic body's finite pose as cpBodySetPosition and cpBodySetAngle together
// would, without their checks of the whole body: waking a body that is not dynamic does nothing.
void setKinematicPose(cpBody* body, const cpVect& position, double angle)
{
    // Chipmunk's p is the place of the center of gravity, not of the body origin, hence the added
    // offset; it is zero while the center lies at the origin.
    body->p = cpvadd(cpTransformVect(body->transform, body->cog), position);
    body->a = angle;
    const cpVect rotation = cpvforangle(angle);
    const cpVect& cog = body->cog;
    // Rotation columns plus the translation that puts the body origin in place. With an angle of
    // pi/2, position (10, 0) and a zero center of gravity, the local point (1, 0) lands on (10,
    // 1).
    body->transform =
        cpTransformNewTranspose(rotation.x, -rotation.y, body->p.x - (cog.x * rotation.x - cog.y * rotation.y),
                                rotation.y, rotation.x, body->p.y - (cog.x * rotation.y + cog.y * rotation.x));
}

// Adds the rotations and multiplies the scales from the node up to the root. Rotations of 30 and
// 15 give 45, scales of 2 and 0.5 give 1, and a null node gives 0 and 1.
ChainTotals chainTotals(const Node* node)
{
    ChainTotals totals;
    for (; node != nullptr; node = node->getParent()) {
        totals.rotation += node->getRotation();
        totals.scale.x *= node->getScaleX();
        totals.scale.y *= node->getScaleY();
    }
    return totals;
}

} // namespace

// The Chipmunk body is built in _cpBodyRoom before that member's turn comes; this works because
// the room has no initializer that would overwrite it.
PhysicsBody::PhysicsBody(bool dynamic) : _cpBody(newCPBody(_cpBodyRoom, dynamic)), _dynamic(dynamic)
{
    static_assert(sizeof(cpBody) == CP_BODY_BYTES && alignof(cpBody) <= 8,
                  "the room held for the Chipmunk body fits it");
    _cpBody->userData = this;
    registerPhysicsBodyConversion([](PhysicsBody* body) -> NodeBody* { return body; });
}

PhysicsBody::~PhysicsBody()
{
    setDirectWorld(nullptr);
    // Shapes can outlive the body through other references, so each one is cut loose before the
    // Chipmunk body it is attached to goes away.
    for (PhysicsShape* shape : _shapes) {
        shape->detachFromBody();
    }
    // Destroy, not free: the struct lies inside this object, so Chipmunk must not release its
    // memory.
    cpBodyDestroy(_cpBody);
}

PhysicsBody* PhysicsBody::create()
{
    return createOfType(true);
}

PhysicsBody* PhysicsBody::createOfType(bool dynamic)
{
    auto* body = new (std::nothrow) PhysicsBody(dynamic);
    return autoreleaseIfInitialized(body, body != nullptr);
}

// Values that the setters refuse leave the defaults in place, and the body is still returned.
PhysicsBody* PhysicsBody::create(float mass, float moment)
{
    PhysicsBody* body = create();
    if (body != nullptr) {
        body->setMass(mass);
        body->setMoment(moment);
    }
    return body;
}

PhysicsBody* PhysicsBody::createWithShape(PhysicsShape* shape, bool dynamic)
{
    // A shape factory that returned null makes the whole body factory return null, rather than a
    // body without shapes.
    if (shape == nullptr) {
        return nullptr;
    }
    PhysicsBody* body = createOfType(dynamic);
    if (body != nullptr) {
        body->addShape(shape);
    }
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset, bool dynamic)
{
    return createWithShape(PhysicsShapeCircle::createForBody(radius, material, offset), dynamic);
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset, bool dynamic)
{
    return createWithShape(PhysicsShapeBox::createForBody(size, material, offset), dynamic);
}

PhysicsBody* PhysicsBody::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                        const Vec2& offset, bool dynamic)
{
    return createWithShape(PhysicsShapePolygon::createForBody(points, count, material, offset), dynamic);
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border)
{
    return createWithShape(PhysicsShapeEdgeSegment::create(a, b, material, border), false);
}

PhysicsBody* PhysicsBody::createEdgeChain(const Vec2* points, int count, const PhysicsMaterial& material, float border)
{
    return createWithShape(PhysicsShapeEdgeChain::create(points, count, material, border), false);
}

// The callers pass a lambda that calls the same method again and return as soon as this gives
// true. When the queue runs, the method repeats its checks against the state of that moment, not
// of the first call.
template <typename Change>
bool PhysicsBody::deferIfLocked(Change&& change, Ref* alsoKeep)
{
    // The change becomes a std::function (an allocation) only when it has to wait.
    if (_world == nullptr || !_world->isLocked()) {
        return false;
    }
    // The change holds raw pointers, so the body and the optional second object are handed over
    // beside it.
    _world->runWhenUnlocked(alsoKeep != nullptr ? Vector<Ref*> {this, alsoKeep} : Vector<Ref*> {this},
                            std::function<void()>(std::forward<Change>(change)));
    return true;
}

// Shapes

PhysicsShape* PhysicsBody::addShape(PhysicsShape* shape, bool addMassAndMoment)
{
    if (shape == nullptr || shape->getBody() == this) {
        return shape;
    }
    if (deferIfLocked([this, shape, addMassAndMoment] { addShape(shape, addMassAndMoment); }, shape)) {
        return shape;
    }
    // Held across the move, since the previous body's list may own the last reference to the
    // shape.
    shape->retain();
    if (PhysicsBody* previous = shape->getBody()) {
        previous->removeShape(shape);
    }
    _shapes.pushBack(shape);
    shape->attachToBody(this, _cpBody, addMassAndMoment);
    // A shape joining after its node was rescaled must catch up with the others, and do so before
    // it is indexed in the space below.
    if (_relativeScale != Vec2::ONE) {
        shape->applyScale(_relativeScale);
    }
    if (_world != nullptr) {
        addShapeToSpace(shape);
    }
    if (addMassAndMoment) {
        addShapeMassAndMoment(shape);
    }
    shape->release();
    return shape;
}

void PhysicsBody::addShapes(const std::vector<PhysicsShape*>& shapes)
{
    // While this is set, each addShape only marks the mass as unapplied; the single call after the
    // loop writes the total.
    _massApplicationHeld = true;
    for (PhysicsShape* shape : shapes) {
        addShape(shape);
    }
    _massApplicationHeld = false;
    applyMassAndMoment();
}

void PhysicsBody::removeShape(PhysicsShape* shape)
{
    if (shape == nullptr || shape->getBody() != this) {
        return;
    }
    if (deferIfLocked([this, shape] { removeShape(shape); }, shape)) {
        return;
    }
    PhysicsWorld* world = _world;
    retain();
    shape->retain();
    if (world != nullptr) {
        // Removing a touching shape reports a separation, which can run callbacks. With the world
        // locked, changes they ask of this body wait until its shape list and mass agree again.
        world->lock();
        removeShapeFromSpace(shape);
    }
    // Read before detaching, which ends the shape's tie to this body.
    bool contributedMass = shape->_contributesMass;
    shape->detachFromBody();
    _shapes.eraseObject(shape);
    // The rest is summed anew instead of subtracting this shape's share, so no rounding residue
    // builds up over many removals.
    if (contributedMass) {
        recomputeMassAndMoment();
    }
    if (world != nullptr) {
        world->unlock();
    }
    shape->release();
    release();
}

void PhysicsBody::removeAllShapes()
{
    if (deferIfLocked([this] { removeAllShapes(); })) {
        return;
    }
    // Iterates over a copy, as removeShape erases from _shapes.
    Vector<PhysicsShape*> shapes = _shapes;
    for (PhysicsShape* shape : shapes) {
        removeShape(shape);
    }
}

void PhysicsBody::addShapeToSpace(PhysicsShape* shape)
{
    cpSpace* space = _world->getCPSpace();
    for (cpShape* cpShape : shape->getCPShapes()) {
        // Chipmunk asserts when a shape is added twice or, in the removal below, when it is not in
        // the space; the checks make both methods repeatable.
        if (!cpSpaceContainsShape(space, cpShape)) {
            cpSpaceAddShape(space, cpShape);
        }
    }
}

void PhysicsBody::removeShapeFromSpace(PhysicsShape* shape)
{
    cpSpace* space = _world->getCPSpace();
    for (cpShape* cpShape : shape->getCPShapes()) {
        if (cpSpaceContainsShape(space, cpShape)) {
            cpSpaceRemoveShape(space, cpShape);
        }
    }
}

// Type, membership

void PhysicsBody::setDynamic(bool dynamic)
{
    if (deferIfLocked([this, dynamic] { setDynamic(dynamic); })) {
        return;
    }
    if (_dynamic == dynamic) {
        return;
    }
    _dynamic = dynamic;
    applyBodyType();
}

void PhysicsBody::applyBodyType()
{
    // Forces the next sync to work out the pose even though the node has not moved, since the new
    // type follows its node differently.
    _syncedRevision = NEVER_SYNCED;
    // Kinematic, never static: static bodies are not re-indexed when moved and static
    // pairs are never tested.
    cpBodySetType(_cpBody, _dynamic ? CP_BODY_TYPE_DYNAMIC : CP_BODY_TYPE_KINEMATIC);
    if (_dynamic) {
        cpBodySetVelocity(_cpBody, cpvzero);
        cpBodySetAngularVelocity(_cpBody, 0.0);
    } else {
        stopKinematicMotion();
    }
    // Must come after cpBodySetType, because Chipmunk resets mass and moment when a body turns
    // dynamic.
    applyMassAndMoment();
}

void PhysicsBody::stopKinematicMotion()
{
    // Setting a kinematic body's motion wakes nothing, so a body at rest is left alone:
    // each Chipmunk setter checks the whole body.
    if (!cpveql(_cpBody->v, cpvzero)) {
        cpBodySetVelocity(_cpBody, cpvzero);
    }
    if (_cpBody->w != 0.0) {
        cpBodySetAngularVelocity(_cpBody, 0.0);
    }
}

void PhysicsBody::setEnabled(bool enabled)
{
    if (deferIfLocked([this, enabled] { setEnabled(enabled); })) {
        return;
    }
    _enabled = enabled;
    updateWorldMembership();
}

void PhysicsBody::removeFromWorld()
{
    if (deferIfLocked([this] { removeFromWorld(); })) {
        return;
    }
    // Cleared first, so that a later membership update does not put a body without a node straight
    // back.
    setDirectWorld(nullptr);
    if (_world != nullptr) {
        leaveSpace();
    }
}

// Changes only the link, on both sides, with the old world forgetting the body before the new one
// records it. Entering the space is the work of updateWorldMembership.
void PhysicsBody::setDirectWorld(PhysicsWorld* world)
{
    if (_directWorld == world) {
        return;
    }
    if (_directWorld != nullptr) {
        _directWorld->forgetDirectBody(this);
    }
    _directWorld = world;
    if (_directWorld != nullptr) {
        _directWorld->rememberDirectBody(this);
    }
}

// The checks run in order of precedence: a disabled body belongs nowhere, and once there is a node
// its scene decides, even if a direct world is set. A node that is not running gives no world.
PhysicsWorld* PhysicsBody::targetWorld() const
{
    if (!_enabled) {
        return nullptr;
    }
    if (_node == nullptr) {
        return _directWorld;
    }
    if (!_nodeRunning) {
        return nullptr;
    }
    Scene* scene = _node->getScene();
    return scene != nullptr ? scene->getPhysicsWorld() : nullptr;
}

void PhysicsBody::updateWorldMembership()
{
    PhysicsWorld* target = targetWorld();
    // Also settles changes that cancel out. If a node exits and re-enters its scene while the
    // world is locked, the queued call finds the target unchanged, and the body keeps its place
    // and joints.
    if (target == _world) {
        return;
    }
    // Either world may be locked, the one to leave or the one to enter. The whole move waits for
    // it, so the body is not left halfway.
    PhysicsWorld* locked = _world != nullptr && _world->isLocked() ? _world
        : target != nullptr && target->isLocked()                  ? target
                                                                   : nullptr;
    if (locked != nullptr) {
        locked->runWhenUnlocked(Vector<Ref*> {this}, [this] { updateWorldMembership(); });
        return;
    }
    if (_world != nullptr) {
        leaveSpace();
    }
    if (target != nullptr) {
        // Written before the body enters, so the space does not take in a dynamic body with
        // outdated mass.
        if (_massUnapplied) {
            applyUnappliedMass();
        }
        enterSpace(target);
    }
}

void PhysicsBody::enterSpace(PhysicsWorld* world)
{
    _world = world;
    world->bodyEntered(this);
    // Pose and scale first, so the shapes are indexed where they are.
    _nodeMovedByCode = true;
    // The flag set above makes even a dynamic body take its node's pose here. A body without a
    // node keeps the pose it has.
    syncFromNode();
    cpSpace* space = world->getCPSpace();
    cpSpaceAddBody(space, _cpBody);
    thread_local std::vector<cpShape*> shapes;
    shapes.clear();
    for (PhysicsShape* shape : _shapes) {
        for (cpShape* cpShape : shape->getCPShapes()) {
            if (!cpSpaceContainsShape(space, cpShape)) {
                shapes.push_back(cpShape);
            }
        }
    }
    addInBalancedOrder(space, shapes);
}

void PhysicsBody::leaveSpace()
{
    PhysicsWorld* world = _world;
    cpSpace* space = world->getCPSpace();
    // Keeps the body alive to the end, as forgetting it or running queued changes may drop other
    // references.
    retain();
    world->lock();
    // Joints go before the body, since a constraint left in the space would still refer to a body
    // that is no longer simulated there.
    world->removeJointsOf(this);
    // Shapes one by one first: only shape removal reports the separation of touching pairs.
    for (PhysicsShape* shape : _shapes) {
        removeShapeFromSpace(shape);
    }
    if (cpSpaceContainsBody(space, _cpBody)) {
        cpSpaceRemoveBody(space, _cpBody);
    }
    // Cleared before the unlock, so queued changes that run then see a body outside the world and
    // act at once.
    _world = nullptr;
    world->bodyLeft(this);
    world->unlock();
    release();
}

// Mass

void PhysicsBody::setMass(float mass)
{
    if (!std::isfinite(mass) || mass <= 0.0f) {
        return;
    }
    _mass = mass;
    // From now on useShapeSums leaves the mass alone, whatever shapes come or go.
    _massExplicit = true;
    applyMassAndMoment();
}

void PhysicsBody::setMoment(float moment)
{
    // Tests for NaN only, unlike setMass, so that infinity gets through.
    if (std::isnan(moment) || moment <= 0.0f) {
        return;
    }
    _moment = moment;
    _momentExplicit = true;
    applyMassAndMoment();
}

float PhysicsBody::getMass() const
{
    // Shape changes may only have marked the sums stale, so the value is brought up to date before
    // it is read.
    refreshShapeSums();
    return _mass;
}

float PhysicsBody::getMoment() const
{
    refreshShapeSums();
    return _moment;
}

void PhysicsBody::recomputeMassAndMoment()
{
    _shapeSumsStale = true;
    applyMassAndMoment();
}

void PhysicsBody::addShapeMassAndMoment(const PhysicsShape* shape)
{
    // A stale sum is later taken over _shapes, which already holds the new shape; adding its share
    // here as well would count it twice. With fresh sums of 2.0, a shape of mass 0.5 simply makes
    // them 2.5.
    if (_shapeSumsStale || !_dynamic || _world == nullptr) {
        recomputeMassAndMoment();
        return;
    }
    if (shape->_contributesMass) {
        _shapeMassSum += shape->getMass();
        _shapeMomentSum += shape->getMoment();
    }
    useShapeSums();
    applyMassAndMoment();
}

void PhysicsBody::refreshShapeSums() const
{
    if (!_shapeSumsStale) {
        return;
    }
    // Const like the getters that call it, so the sums, the flag and the resulting values are
    // mutable members.
    _shapeSumsStale = false;
    _shapeMassSum = 0.0;
    _shapeMomentSum = 0.0;
    for (const PhysicsShape* shape : _shapes) {
        if (shape->_contributesMass) {
            _shapeMassSum += shape->getMass();
            _shapeMomentSum += shape->getMoment();
        }
    }
    useShapeSums();
}

void PhysicsBody::useShapeSums() const
{
    // Without a usable mass sum both values fall back to their defaults: a body whose shapes add
    // up to 0 gets mass 1 and moment 200. An unusable moment sum alone replaces only the moment.
    bool massUsable = std::isfinite(_shapeMassSum) && _shapeMassSum > 0.0;
    if (!_massExplicit) {
        _mass = massUsable ? static_cast<float>(_shapeMassSum) : DEFAULT_MASS;
    }
    if (!_momentExplicit) {
        _moment = massUsable && std::isfinite(_shapeMomentSum) && _shapeMomentSum > 0.0
            ? static_cast<float>(_shapeMomentSum)
            : DEFAULT_MOMENT;
    }
}

void PhysicsBody::applyMassAndMoment()
{
    if (!_dynamic) {
        return;
    }
    _massUnapplied = true;
    // Off a space, Chipmunk needs it only once the body enters one or is handed out: many a
    // body is made dynamic and turned non-dynamic before that.
    if (!_massApplicationHeld && _world != nullptr) {
        applyUnappliedMass();
    }
}

void PhysicsBody::applyUnappliedMass() const
{
    // Cleared for a non-dynamic body too; applyBodyType marks the mass again when the body turns
    // dynamic.
    _massUnapplied = false;
    if (!_dynamic) {
        return;
    }
    refreshShapeSums();
    cpBodySetMass(_cpBody, _mass);
    // An infinite moment has an inverse of zero, so contacts and torques cannot turn the body.
    // _moment itself is kept for when rotation is enabled again.
    cpBodySetMoment(_cpBody, _rotationEnabled ? static_cast<double>(_moment) : INFINITY);
    // The pose code reads and writes Chipmunk's p as the body origin, which holds only while the
    // center of gravity is zero.
    if (!cpveql(cpBodyGetCenterOfGravity(_cpBody), cpvzero)) {
        cpBodySetCenterOfGravity(_cpBody, cpvzero);
    }
}

void PhysicsBody::setRotationEnable(bool enable)
{
    _rotationEnabled = enable;
    // An infinite moment only prevents new spin; what the body already has must be stopped here.
    if (!enable) {
        cpBodySetAngularVelocity(_cpBody, 0.0);
    }
    applyMassAndMoment();
}

void PhysicsBody::setGravityEnable(bool enable)
{
    _gravityEnabled = enable;
    cpBodySetVelocityUpdateFunc(_cpBody, enable ? cpBodyUpdateVelocity : updateVelocityWithoutGravity);
}

// Motion

void PhysicsBody::setVelocity(const Vec2& velocity)
{
    // A NaN velocity would spread into the position at the next step, so bad components are zeroed
    // while good ones are kept.
    cpBodySetVelocity(_cpBody, toCP(finiteOrZero(velocity)));
}

Vec2 PhysicsBody::getVelocity() const
{
    return fromCP(cpBodyGetVelocity(_cpBody));
}

void PhysicsBody::setAngularVelocity(float velocity)
{
    cpBodySetAngularVelocity(_cpBody, finiteOrZero(velocity));
}

float PhysicsBody::getAngularVelocity() const
{
    return static_cast<float>(cpBodyGetAngularVelocity(_cpBody));
}

Vec2 PhysicsBody::getPosition() const
{
    return fromCP(cpBodyGetPosition(_cpBody));
}

float PhysicsBody::getAngle() const
{
    return static_cast<float>(cpBodyGetAngle(_cpBody));
}

// Masks

void PhysicsBody::setCategoryBitmask(std::uint32_t bitmask)
{
    _categoryBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) {
        shape->setCategoryBitmask(bitmask);
    }
}

void PhysicsBody::setContactTestBitmask(std::uint32_t bitmask)
{
    _contactTestBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) {
        shape->setContactTestBitmask(bitmask);
    }
}

void PhysicsBody::setCollisionBitmask(std::uint32_t bitmask)
{
    _collisionBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) {
        shape->setCollisionBitmask(bitmask);
    }
}

void PhysicsBody::setGroup(int group)
{
    _group = group;
    for (PhysicsShape* shape : _shapes) {
        shape->setGroup(group);
    }
}

// Node

void PhysicsBody::nodeAttached(Node* node)
{
    _node = node;
    _nodeRunning = node->isRunning();
    ChainTotals totals = chainTotals(node);
    // The scale at this moment counts as 1. A node attached at scale 2 and later set to 3 gives
    // its shapes a relative scale of 1.5.
    _attachScale = Vec2(usableReferenceScale(totals.scale.x), usableReferenceScale(totals.scale.y));
    _nodeMovedByCode = true;
    _syncedRevision = NEVER_SYNCED;
    updateWorldMembership();
}

void PhysicsBody::nodeDetached(Node* node)
{
    // A late call from a former node must not detach the body from its present one.
    if (_node != node) {
        return;
    }
    _node = nullptr;
    _nodeRunning = false;
    updateWorldMembership();
}

void PhysicsBody::nodeEntered(Node* node)
{
    if (_node == node) {
        _nodeRunning = true;
        updateWorldMembership();
    }
}

void PhysicsBody::nodeExited(Node* node)
{
    if (_node == node) {
        _nodeRunning = false;
        updateWorldMembership();
    }
}

void PhysicsBody::nodeTransformChanged(Node*)
{
    // Moves made by writeBackToNode are no orders from code; counting them would make a dynamic
    // body chase its own rounded pose.
    if (!_writingBack) {
        _nodeMovedByCode = true;
    }
}

void PhysicsBody::ParentFrame::select(const Node* parent)
{
    const std::uint64_t revision = parent != nullptr ? parent->getWorldPlacementRevision() : 0;
    // _valid is needed because a null parent has revision 0, just like the initial fields; without
    // it the first select would leave the frame unset.
    if (_valid && parent == _parent && revision == _revision) {
        return;
    }
    _parent = parent;
    _revision = revision;
    _valid = true;
    // The inverse is left for toParent to work out on demand, as only writing back uses it.
    _hasInverse = false;
    _toWorld = parent != nullptr ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY;
    ChainTotals totals = chainTotals(parent);
    _rotation = totals.rotation;
    _scale = totals.scale;
}

const AffineTransform& PhysicsBody::ParentFrame::toParent()
{
    if (!_hasInverse) {
        _toParent = _toWorld.inverse();
        _hasInverse = true;
    }
    return _toParent;
}

PhysicsBody::NodePose PhysicsBody::computeNodePose() const
{
    ParentFrame& frame = _parentFrame;
    frame.select(_node->getParent());
    NodePose pose;
    // The body origin is the anchor, so the anchor point is taken through the parent into world
    // space, and the offset is added there, unrotated.
    Vec2 inParent = _node->getNodeToParentTransform().apply(_node->getAnchorPointInPoints());
    pose.position = frame.toWorld().apply(inParent) + _positionOffset;
    // Node rotations are clockwise degrees and Chipmunk's angles counter-clockwise radians, hence
    // the minus sign: a total of 90 degrees becomes about -1.571, plus the offset.
    pose.angle = -(frame.rotation() + _node->getRotation()) / DEGREES_PER_RADIAN + _rotationOffset;
    pose.scale = Vec2(clampRelativeScale(frame.scale().x * _node->getScaleX() / _attachScale.x),
                      clampRelativeScale(frame.scale().y * _node->getScaleY() / _attachScale.y));
    return pose;
}

bool PhysicsBody::syncFromNode()
{
    if (!_dynamic) {
        stopKinematicMotion();
    }
    if (_node == nullptr) {
        return false;
    }
    const std::uint64_t revision = _node->getWorldPlacementRevision();
    // A pending move by code overrides the revision check, so it is not lost even when the
    // revision matches.
    if (!_nodeMovedByCode && _syncedRevision == revision) {
        return false;
    }
    _syncedRevision = revision;
    NodePose pose = computeNodePose();
    // Applied before the follow test: a dynamic body takes scale changes too, although its pose
    // comes from the simulation.
    if (pose.scale != _relativeScale) {
        setRelativeScale(pose.scale);
    }
    bool follow = !_dynamic || _nodeMovedByCode;
    // The request is used up even if the pose turns out not to be finite; the body then stays
    // where it is.
    _nodeMovedByCode = false;
    if (!follow || !std::isfinite(pose.position.x) || !std::isfinite(pose.position.y) || !std::isfinite(pose.angle)) {
        return false;
    }
    cpVect position = toCP(pose.position);
    const double angle = pose.angle;
    const double currentAngle = _cpBody->a;
    if (cpveql(position, _cpBody->p) && currentAngle == angle) {
        return false;
    }
    if (!_dynamic) {
        setKinematicPose(_cpBody, position, angle);
        return true;
    }
    // Unlike setKinematicPose, Chipmunk's setters also wake a sleeping body, which a dynamic one
    // may be.
    cpBodySetPosition(_cpBody, position);
    // Setting the position already rebuilt the transform from the current angle: an
    // angle of the very same bits would rebuild it alike.
    if (currentAngle != angle || std::signbit(currentAngle) != std::signbit(angle)) {
        cpBodySetAngle(_cpBody, angle);
    }
    return true;
}

void PhysicsBody::setRelativeScale(const Vec2& scale)
{
    _relativeScale = scale;
    for (PhysicsShape* shape : _shapes) {
        // The scale is measured from the size at attach time, not from the last value, so repeated
        // changes do not multiply up.
        shape->applyScale(scale);
    }
    // The space's index still holds the old bounds and must be refreshed. During enterSpace the
    // world is already set but the body is not yet added, so membership is checked too.
    if (_world != nullptr && cpSpaceContainsBody(_world->getCPSpace(), _cpBody)) {
        cpSpaceReindexShapesForBody(_world->getCPSpace(), _cpBody);
    }
    recomputeMassAndMoment();
}

void PhysicsBody::writeBackToNode()
{
    if (_node == nullptr || !_dynamic) {
        return;
    }
    // Read in place: Chipmunk's getters are calls into its library, for each body each step.
    const cpVect position = _cpBody->p;
    const double angle = _cpBody->a;
    // A simulation gone to NaN or infinity leaves the node at its last good pose.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(angle)) {
        return;
    }
    Vec2 world = fromCP(position) - _positionOffset;
    _parentFrame.select(_node->getParent());
    Vec2 local = _parentFrame.toParent().apply(world);
    // Undoes the angle formula of computeNodePose: with no offset, pi/2 under a parent rotated by
    // 30 degrees gives -90 - 30 = -120.
    float rotation = -(static_cast<float>(angle) - _rotationOffset) * DEGREES_PER_RADIAN - _parentFrame.rotation();
    // Of a dynamic body's node, a sync reads only the scales, which moving it leaves alone:
    // a body in sync before stays in sync.
    const bool synced = _syncedRevision == _node->getWorldPlacementRevision();
    _writingBack = true;
    // An unchanged value is not set again, which spares a resting body's node needless transform
    // updates.
    if (local != _node->getPosition()) {
        _node->setPosition(local);
    }
    if (rotation != _node->getRotation()) {
        _node->setRotation(rotation);
    }
    _writingBack = false;
    // Carries the sync over the revision change caused by the writes above. A body that was out of
    // sync stays so, and its pending scale change is still picked up.
    if (synced) {
        _syncedRevision = _node->getWorldPlacementRevision();
    }
}

} // namespace platform
