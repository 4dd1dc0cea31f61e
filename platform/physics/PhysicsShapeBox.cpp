/*
 * Builds a box as a four-cornered polygon around the origin and reads its size back from the
 * polygon's points. The offset is passed on separately, and create() adds the bounding box that a
 * shape without a body needs.
 */
#include "platform/physics/PhysicsShapeBox.h"

#include <algorithm>
#include <new>

namespace platform {

PhysicsShapeBox* PhysicsShapeBox::create(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    return standalone(createForBody(size, material, offset));
}

PhysicsShapeBox* PhysicsShapeBox::createForBody(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    float halfWidth = size.width * 0.5f;
    float halfHeight = size.height * 0.5f;
    // Half sizes either side of 0: a 4 by 2 box gets (-2, -1), (-2, 1), (2, 1), (2, -1).
    const Vec2 corners[4] = {
        {-halfWidth, -halfHeight}, {-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}};
    auto* shape = new (std::nothrow) PhysicsShapeBox(corners, material, offset);
    return autoreleaseIfInitialized(shape, shape != nullptr);
}

PhysicsShapeBox::PhysicsShapeBox(const Vec2* corners, const PhysicsMaterial& material, const Vec2& offset)
    : PhysicsShapePolygon(Type::BOX, corners, 4, material, offset)
{
}

Size PhysicsShapeBox::getSize() const
{
    const std::vector<Vec2>& points = getPoints();
    // With no points, minmax_element returns the end iterator, which must not be dereferenced.
    if (points.empty()) {
        return Size::ZERO;
    }
    auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](const Vec2& a, const Vec2& b) { return a.y < b.y; });
    return Size(maxX->x - minX->x, maxY->y - minY->y);
}

} // namespace platform
