#pragma once

#include "platform/base/Color.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/physics/PhysicsMaterial.h"

#include <array>
#include <vector>

class Circle;
class UnitSprite;

namespace platform {
class DrawNode;
class Sprite;
} // namespace platform

// Scenery shapes of the story stages that are not saved in the stage JSON. Their bodies
// have the Obstacle masks and z-order 4.
class PrimitiveFactory {
public:
    enum LineTipType : int { ROUND = 0, SQUARE = 1 };

    PrimitiveFactory() = delete;

    // A grey sprite one point larger than its static box body in each direction.
    static platform::Sprite* createBox(const platform::Size& size);
    // A circle one point across with a dynamic body of radius 0.5; the caller scales it.
    static UnitSprite* createCircle(const platform::Color4F& color);
    // A movable circle when the colour is the movable grey, else a fixed one.
    static Circle* createCircle(float radius, const platform::Color4F& color);
    // A filled polygon with a dynamic body; the material argument is not used.
    static platform::DrawNode* createPolygon(const std::vector<platform::Vec2>& points, const platform::Color4F& color,
                                             const platform::PhysicsMaterial& material);
    // A thick polyline with tips at every point and a dynamic body of the bold-line
    // material; the material argument is not used.
    static platform::DrawNode* createBoldLine(const std::vector<platform::Vec2>& points, LineTipType tip, float width,
                                              const platform::Color4F& color,
                                              const platform::PhysicsMaterial& material);
    // The rectangle of length |to - from| and the width, centred on the origin along to - from.
    static std::array<platform::Vec2, 4> createRotateLineVertices(const platform::Vec2& from, platform::Vec2 to,
                                                                  float width);
};
