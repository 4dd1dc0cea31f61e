/*
 * Projects two opposite corners of a scene rectangle to window pixels, cuts the result to any
 * scissor already active, and puts the earlier state back in end(). The saved state is a single
 * slot in the object, so begin() needs its end() before the next begin() on the same object;
 * nested clips take one object each.
 */
#include "platform/render/ScissorClip.h"

#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A scene point to window pixels: projection (2D part), then the viewport.
Vec2 toPixels(const Mat4& projection, const GLint viewport[4], const Vec2& point)
{
    // Column-major elements with z and w left out, so this holds only for a projection without
    // perspective divide. With a viewport of 0, 0, 800, 600, ndcX 0 gives pixel 400.
    const auto& m = projection.m;
    float ndcX = m[0] * point.x + m[4] * point.y + m[12];
    float ndcY = m[1] * point.x + m[5] * point.y + m[13];
    return Vec2(static_cast<float>(viewport[0]) + (ndcX + 1.0f) * 0.5f * static_cast<float>(viewport[2]),
                static_cast<float>(viewport[1]) + (ndcY + 1.0f) * 0.5f * static_cast<float>(viewport[3]));
}

} // namespace

void ScissorClip::begin(const Renderer* renderer, const Rect& sceneRect, int marginPixels)
{
    _wasEnabled = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, _previousBox);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Mat4& projection = renderer->getProjection();
    Vec2 corner1 = toPixels(projection, viewport, sceneRect.origin);
    Vec2 corner2 = toPixels(projection, viewport, Vec2(sceneRect.getMaxX(), sceneRect.getMaxY()));

    // Min and max sort the corners, since a projection may flip an axis.
    auto left = static_cast<GLint>(std::lround(std::min(corner1.x, corner2.x))) - marginPixels;
    auto bottom = static_cast<GLint>(std::lround(std::min(corner1.y, corner2.y))) - marginPixels;
    auto right = static_cast<GLint>(std::lround(std::max(corner1.x, corner2.x))) + marginPixels;
    auto top = static_cast<GLint>(std::lround(std::max(corner1.y, corner2.y))) + marginPixels;
    // The saved box limits drawing only if the test was on; it holds x, y, width and height, hence
    // the sums.
    if (_wasEnabled == GL_TRUE) {
        left = std::max(left, _previousBox[0]);
        bottom = std::max(bottom, _previousBox[1]);
        right = std::min(right, _previousBox[0] + _previousBox[2]);
        top = std::min(top, _previousBox[1] + _previousBox[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    // Rectangles that do not overlap give a negative extent, which glScissor rejects with an
    // error; zero draws nothing.
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
}

void ScissorClip::end()
{
    glScissor(_previousBox[0], _previousBox[1], _previousBox[2], _previousBox[3]);
    if (_wasEnabled != GL_TRUE) {
        glDisable(GL_SCISSOR_TEST);
    }
}

} // namespace platform
