#pragma once

#include "tools/assets/Paint.h"

#include <utility>
#include <vector>

namespace assets {

// A closed shape given by its signed distance: negative inside, in pixels.
class Shape {
public:
    static Shape roundedRect(float x, float y, float width, float height, float radius);
    static Shape circle(float centerX, float centerY, float radius);
    // A segment with round ends, `width` across.
    static Shape line(float x1, float y1, float x2, float y2, float width);
    // Even-odd filled polygon; concave outlines are fine.
    static Shape polygon(std::vector<std::pair<float, float>> points);

    float distance(float x, float y) const;
    const Bounds& getBounds() const { return _bounds; }

private:
    enum class Kind { ROUNDED_RECT, CIRCLE, LINE, POLYGON };

    Kind _kind = Kind::CIRCLE;
    Bounds _bounds;
    float _radius = 0.0f;
    std::vector<std::pair<float, float>> _points;
};

} // namespace assets
