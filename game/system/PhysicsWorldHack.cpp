/*
 * Runs a shape query on a physics world and passes each overlap to the caller's function as plain
 * contact data. The query's state sits on the stack of shapeQuery and reaches the callback through
 * its data pointer.
 */
#include "game/system/PhysicsWorldHack.h"

#include "platform/physics/PhysicsWorld.h"

#include <chipmunk/chipmunk.h>

namespace {

// What one query hands to each overlap; the go-on flag belongs to that query alone, so
// a query run from inside another's function cannot cut the outer one short.
struct ShapeQueryCallbackInfo {
    platform::PhysicsWorld* world;
    const PhysicsWorldHack::ShapeQueryFunction& function;
    platform::PhysicsShape* shape;
    void* data;
    bool goOn;
};

void shapeQueryCallback(cpShape*, cpContactPointSet* points, void* data)
{
    auto* query = static_cast<ShapeQueryCallbackInfo*>(data);
    // The callback returns nothing and so cannot end the world's query; after a false answer the
    // remaining overlaps are passed over here.
    if (!query->goOn) {
        return;
    }
    // The shape reported is the query's own, not the one it overlaps. Contacts take their point
    // from pointA and share one normal.
    ShapeQueryInfo info;
    info.shape = query->shape;
    for (int i = 0; i < points->count; ++i) {
        const auto& point = points->points[i];
        info.contacts.push_back(ShapeQueryContactData {
            platform::Vec2(static_cast<float>(point.pointA.x), static_cast<float>(point.pointA.y)),
            platform::Vec2(static_cast<float>(points->normal.x), static_cast<float>(points->normal.y)),
            static_cast<float>(point.distance)});
    }
    query->goOn = query->function(*query->world, info, query->data);
}

} // namespace

bool PhysicsWorldHack::shapeQuery(platform::PhysicsWorld* world, ShapeQueryFunction function,
                                  platform::PhysicsShape* shape, void* data)
{
    if (!function || world == nullptr || shape == nullptr) {
        return false;
    }
    ShapeQueryCallbackInfo query {world, function, shape, data, true};
    return world->shapeQuery(&shapeQueryCallback, shape, &query);
}

bool PhysicsWorldHack::acceptAnyShape(platform::PhysicsWorld&, const ShapeQueryInfo&, void*)
{
    return true;
}
