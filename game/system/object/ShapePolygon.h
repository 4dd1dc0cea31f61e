#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Vec2.h"

#include <vector>

// One polygon of a shape-file fixture: its corners in file order, its signed area and its
// share of the fixture's mass.
class ShapePolygon : public platform::Ref {
public:
    static ShapePolygon* create(std::vector<platform::Vec2> vertices);

    const std::vector<platform::Vec2>& getVertices() const { return _vertices; }
    // Shoelace sum in reverse order: counter-clockwise corners give a negative area.
    float getArea() const { return _area; }
    float getMass() const { return _mass; }
    float getMoment() const { return _moment; }
    // Sets the mass and the moment about the origin that follows from it.
    void setMass(float mass);

    static float signedArea(const std::vector<platform::Vec2>& vertices);
    static double momentAboutOrigin(double mass, const std::vector<platform::Vec2>& vertices);

private:
    explicit ShapePolygon(std::vector<platform::Vec2> vertices);

    std::vector<platform::Vec2> _vertices;
    float _area = 0.0f;
    float _mass = 0.0f;
    float _moment = 0.0f;
};
