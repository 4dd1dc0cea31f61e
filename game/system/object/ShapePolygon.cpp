/*
 * Keeps a polygon's corners and derives its signed area and moment of inertia from them. The area
 * is computed once at construction, the moment anew on each setMass. Sums run in double and are
 * narrowed to float only when stored.
 */
#include "game/system/object/ShapePolygon.h"

#include <new>
#include <utility>

using platform::Vec2;

namespace {

double cross(const Vec2& a, const Vec2& b)
{
    return static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
}

double dot(const Vec2& a, const Vec2& b)
{
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y;
}

} // namespace

ShapePolygon* ShapePolygon::create(std::vector<Vec2> vertices)
{
    auto* polygon = new (std::nothrow) ShapePolygon(std::move(vertices));
    return platform::autoreleaseIfInitialized(polygon, polygon != nullptr);
}

// _area is computed from the member, not the moved-from parameter; this relies on _vertices being
// declared before _area.
ShapePolygon::ShapePolygon(std::vector<Vec2> vertices) : _vertices(std::move(vertices)), _area(signedArea(_vertices)) {}

void ShapePolygon::setMass(float mass)
{
    _mass = mass;
    _moment = static_cast<float>(momentAboutOrigin(mass, _vertices));
}

float ShapePolygon::signedArea(const std::vector<Vec2>& vertices)
{
    const std::size_t count = vertices.size();
    if (count < 2) {
        return 0.0f;
    }
    // Starts with the closing edge. The counter-clockwise unit square from (0, 0) sums to -2,
    // giving area -1.
    double sum = cross(vertices[0], vertices[count - 1]);
    for (std::size_t k = count - 1; k >= 1; --k) {
        sum += cross(vertices[k], vertices[k - 1]);
    }
    return static_cast<float>(0.5 * sum);
}

double ShapePolygon::momentAboutOrigin(double mass, const std::vector<Vec2>& vertices)
{
    const std::size_t count = vertices.size();
    if (count < 2) {
        return 0.0;
    }
    // Two corners count as a thin rod: from (0, 0) to (6, 0) with mass 2 the result is 2 * (3 + 9)
    // = 24.
    if (count == 2) {
        const Vec2 d = vertices[1] - vertices[0];
        const Vec2 middle = (vertices[0] + vertices[1]) * 0.5f;
        return mass * (dot(d, d) / 12.0 + dot(middle, middle));
    }
    double numerator = 0.0;
    double denominator = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2& a = vertices[i];
        const Vec2& b = vertices[(i + 1) % count];
        // The winding's sign appears in both sums and cancels out.
        const double weight = cross(b, a);
        numerator += weight * (dot(a, a) + dot(a, b) + dot(b, b));
        denominator += weight;
    }
    return denominator == 0.0 ? 0.0 : mass * numerator / (6.0 * denominator);
}
