/*
 * Draws a disc on the shape node from PrimitiveObject and attaches a circle body of the same
 * radius. Both factories go through initWithRadius, and scaling is forced to be uniform so that
 * one radius always describes the shape.
 */
#include "game/system/object/Circle.h"

#include "game/system/StagePhysicsConstants.h"
#include "platform/physics/PhysicsBody.h"

#include <algorithm>
#include <new>

Circle* Circle::create(float radius, bool dynamic)
{
    auto* circle = new (std::nothrow) Circle();
    return autoreleaseIfInitialized(circle, circle != nullptr && circle->initWithRadius(radius, dynamic));
}

Circle* Circle::create(const rapidjson::Value& entry)
{
    auto* circle = new (std::nothrow) Circle();
    if (circle == nullptr) {
        return nullptr;
    }
    const bool built =
        circle->initWithRadius(StageJson::readReal(entry, "radius", 0.0f), circle->entryIsDynamic(entry));
    Circle* result = autoreleaseIfInitialized(circle, built);
    if (result != nullptr) {
        result->applyPlacement(entry);
    }
    return result;
}

bool Circle::initWithRadius(float radius, bool dynamic)
{
    // The content is the square around the disc: radius 25 gives 50 by 50 with the centre at (25,
    // 25).
    if (!initShape({radius * 2.0f, radius * 2.0f}, dynamic)) {
        return false;
    }
    _radius = radius;
    getShapeNode()->drawDot({radius, radius}, radius, shapeColor());
    attachStaticBody(platform::PhysicsBody::createCircle(radius, OBJECT_MATERIAL, platform::Vec2::ZERO, false));
    return true;
}

void Circle::setScale(float scaleX, float scaleY)
{
    const float scale = std::max(scaleX, scaleY);
    PrimitiveObject::setScale(scale, scale);
}

void Circle::toJson(StageJson::Writer& writer)
{
    writeEntry(writer, [this, &writer] {
        // _radius stays unscaled, so the current factor is applied here: radius 25 at scale 1.5
        // enters the rounding as 37.5.
        StageJson::writeRealMember(writer, "radius", StageJson::ceilTenth(_radius * getScaleX()));
    });
}
