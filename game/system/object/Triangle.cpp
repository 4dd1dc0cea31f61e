/*
 * Draws an isosceles triangle in the shape node and attaches a polygon body with the same corners.
 * Both factories go through initWithSize, and the one for stage entries applies the placement only
 * once that has succeeded.
 */
#include "game/system/object/Triangle.h"

#include "game/system/StagePhysicsConstants.h"
#include "platform/physics/PhysicsBody.h"

#include <array>
#include <new>

Triangle* Triangle::create(const platform::Size& size, bool dynamic)
{
    auto* triangle = new (std::nothrow) Triangle();
    return autoreleaseIfInitialized(triangle, triangle != nullptr && triangle->initWithSize(size, dynamic));
}

Triangle* Triangle::create(const rapidjson::Value& entry)
{
    auto* triangle = new (std::nothrow) Triangle();
    // Checked here because entryIsDynamic is called on the new object before initialisation.
    if (triangle == nullptr) {
        return nullptr;
    }
    const bool built = triangle->initWithSize(StageJson::readSize(entry, "size"), triangle->entryIsDynamic(entry));
    Triangle* result = autoreleaseIfInitialized(triangle, built);
    if (result != nullptr) {
        result->applyPlacement(entry);
    }
    return result;
}

bool Triangle::initWithSize(const platform::Size& size, bool dynamic)
{
    if (!initShape(size, dynamic)) {
        return false;
    }
    const std::array<platform::Vec2, 3> corners {
        platform::Vec2(0.0f, 0.0f), platform::Vec2(size.width / 2.0f, size.height), platform::Vec2(size.width, 0.0f)};
    getShapeNode()->drawTriangle(corners[0], corners[1], corners[2], shapeColor());
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    std::array<platform::Vec2, 3> bodyCorners {};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The drawing counts from the lower left corner, the body from the centre. For a size of
        // 40 x 20 the corners (0, 0), (20, 20), (40, 0) become (-20, -10), (0, 10), (20, -10).
        bodyCorners[i] = corners[i] - centre;
    }
    attachStaticBody(
        platform::PhysicsBody::createPolygon(bodyCorners.data(), 3, POLYGON_MATERIAL, platform::Vec2::ZERO, false));
    return true;
}

void Triangle::toJson(StageJson::Writer& writer)
{
    writeScaledSizeEntry(writer);
}
