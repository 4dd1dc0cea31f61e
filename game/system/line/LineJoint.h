#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"

#include <array>
#include <cstdint>

class Pen;

// One accepted point of a drawn line with its neighbours' points, the side vertices that
// give the line its width (mitred where the arms allow) and their texture coordinates.
// It points at the pen of its stroke and is valid only while that stroke lives.
class LineJoint {
public:
    // [0] left of the direction of travel, [1] right.
    using VertexPair = std::array<platform::Vec2, 2>;
    // (u, v) texture coordinates in the order of a VertexPair.
    using UVPair = std::array<platform::Vec2, 2>;

    LineJoint() = default;
    LineJoint(const Pen* pen, const platform::Vec2& point, std::uint32_t index);

    void setPrevJoint(const platform::Vec2& point);
    void setNextJoint(const platform::Vec2& point);
    void updateVertices();
    // The mitre tangent of the corner; 0 at an end or where the arms meet too sharply.
    float calcTangentForTilt() const;

    const platform::Vec2& getPoint() const { return _point; }
    std::uint32_t getIndex() const { return _index; }
    // Where the incoming segment ends.
    const VertexPair& getVertices1() const { return _vertices1; }
    // Where the outgoing segment starts.
    const VertexPair& getVertices2() const { return _vertices2; }
    const UVPair& getUV1() const { return _uv1; }
    const UVPair& getUV2() const { return _uv2; }
    bool hasPrev() const { return _hasPrev; }
    bool hasNext() const { return _hasNext; }
    // The pen's colours in turn along the line.
    const platform::Color4F& getColor() const;

private:
    void updateTextureCoordinates();

    const Pen* _pen = nullptr;
    platform::Vec2 _point;
    bool _hasPrev = false;
    bool _hasNext = false;
    platform::Vec2 _prevPoint;
    platform::Vec2 _nextPoint;
    std::uint32_t _index = 0;
    VertexPair _vertices1 {};
    VertexPair _vertices2 {};
    UVPair _uv1 {};
    UVPair _uv2 {};
};
