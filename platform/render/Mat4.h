#pragma once

#include "platform/base/AffineTransform.h"

#include <array>

namespace platform {

// Column-major 4x4 matrix, as GL uniforms take it.
struct Mat4 {
    std::array<float, 16> m {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 orthographic(float left, float right, float bottom, float top);
    // The 2D transform lifted to 3D (z passes through).
    static Mat4 fromAffine(const AffineTransform& t);
    // This × other: applies `other` first.
    Mat4 operator*(const Mat4& other) const;
    const float* data() const { return m.data(); }
};

} // namespace platform
