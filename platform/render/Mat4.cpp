/*
 * Builds and multiplies 4x4 matrices for 2D drawing, with the element at a given row and column
 * stored at m[column * 4 + row].
 */
#include "platform/render/Mat4.h"

namespace platform {

Mat4 Mat4::orthographic(float left, float right, float bottom, float top)
{
    // Maps left..right and bottom..top to -1..1, so the two ends must differ. From 0 to 800, m[0]
    // is 0.0025 and m[12] is -1, which puts x = 800 at 1.
    Mat4 result;
    result.m[0] = 2.0f / (right - left);
    result.m[5] = 2.0f / (top - bottom);
    result.m[10] = -1.0f;
    result.m[12] = -(right + left) / (right - left);
    result.m[13] = -(top + bottom) / (top - bottom);
    return result;
}

Mat4 Mat4::fromAffine(const AffineTransform& t)
{
    Mat4 result;
    result.m[0] = t.a;
    result.m[1] = t.b;
    result.m[4] = t.c;
    result.m[5] = t.d;
    result.m[12] = t.tx;
    result.m[13] = t.ty;
    return result;
}

Mat4 Mat4::operator*(const Mat4& other) const
{
    Mat4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += m[k * 4 + row] * other.m[column * 4 + k];
            }
            result.m[column * 4 + row] = sum;
        }
    }
    return result;
}

} // namespace platform
