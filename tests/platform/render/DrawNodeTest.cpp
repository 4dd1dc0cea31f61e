/*
 * Checks polygon triangulation on its own and then the shapes a draw node builds. The triangulator
 * is judged by area: the triangles' areas must add up to the polygon's. The draw node is judged by
 * rendering a frame and reading pixels just inside and just outside each shape, and by comparing
 * the vertices it holds with those the renderer drew. The last two tests go past the vertex limit
 * of a single command, so the content has to be split.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/DrawNode.h"
#include "platform/render/Image.h"
#include "platform/render/PolygonTriangulator.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

namespace {

const Color4B BLACK(0, 0, 0, 255);
const Color4F WHITE_F(1, 1, 1, 1);

// Half the size of the cross product; dropping the sign makes the result the same for either
// winding.
float triangleArea(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return std::fabs((b - a).cross(c - a)) * 0.5f;
}

// Overlaps are counted twice and triangles outside the shape are added too, so a wrong split of a
// concave polygon gives a sum that is too large instead of cancelling out.
float coveredArea(const std::vector<Vec2>& points, const std::vector<std::uint32_t>& triangles)
{
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area += triangleArea(points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]);
    }
    return area;
}

// A comb: concave with deep notches, like a ramp's shading band.
std::vector<Vec2> comb(int teeth)
{
    // Starts with the base line and then walks back from right to left, four points a tooth. For 4
    // teeth the first are (80, 60), (70, 60), (70, 20) and (60, 20): a tooth 10 wide, then a notch
    // 10 wide down to y 20.
    std::vector<Vec2> points {{0, 0}, {float(teeth * 20), 0}};
    for (int i = teeth; i > 0; --i) {
        float x = float(i * 20);
        points.push_back({x, 60});
        points.push_back({x - 10, 60});
        points.push_back({x - 10, 20});
        points.push_back({x - 20, 20});
    }
    return points;
}

} // namespace

TEST(PolygonTriangulator, CoversConcaveShapesExactlyInEitherWinding)
{
    std::vector<Vec2> arc;
    // A thick 340° arc: the shape a fan from the first point gets wrong.
    for (int i = 0; i <= 34; ++i) {
        float angle = float(i) * 10.0f * 3.14159265f / 180.0f;
        arc.push_back({std::cos(angle) * 100, std::sin(angle) * 100});
    }
    // Comes back along the inner radius in the opposite direction, so the outline closes without
    // crossing itself.
    for (int i = 34; i >= 0; --i) {
        float angle = float(i) * 10.0f * 3.14159265f / 180.0f;
        arc.push_back({std::cos(angle) * 70, std::sin(angle) * 70});
    }
    struct Case {
        const char* name;
        std::vector<Vec2> points;
    };
    // The last three cases but one dart include points that add no area, on a straight edge or
    // repeated; they must not stop the triangulation or leave a part uncovered.
    std::vector<Case> cases {{"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
                             {"comb", comb(8)},
                             {"arc", arc},
                             {"collinear points", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}},
                             {"dart", {{0, 0}, {10, 5}, {0, 10}, {3, 5}}},
                             {"quad with a point on an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}}},
                             {"quad with a repeated point", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}}};
    for (Case& c : cases) {
        // signedArea2 gives twice the area with a sign that depends on the winding, hence the
        // absolute value and the half. The result therefore also holds for the reversed points of
        // the second pass.
        float expected = std::fabs(PolygonTriangulator::signedArea2(c.points.data(), c.points.size())) * 0.5f;
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::uint32_t> triangles = PolygonTriangulator::triangulate(c.points.data(), c.points.size());
            EXPECT_EQ(triangles.size() % 3, 0u) << c.name;
            EXPECT_NEAR(coveredArea(c.points, triangles), expected, expected * 1e-4f) << c.name << " pass " << pass;
            std::reverse(c.points.begin(), c.points.end());
        }
    }
    const Vec2 line[3] = {{0, 0}, {1, 1}, {2, 2}};
    // Three points on one line enclose nothing, so no triangles are expected, not flat ones.
    EXPECT_TRUE(PolygonTriangulator::triangulate(line, 3).empty());
}

TEST(DrawNode, DrawsEveryPrimitive)
{
    Node* root = Node::create();
    DrawNode* draw = DrawNode::create();
    root->addChild(draw);
    draw->drawSolidRect({10, 10}, {50, 30}, Color4F(1, 0, 0, 1));
    draw->drawDot({100, 30}, 20, Color4F(0, 1, 0, 1));
    draw->drawSegment({150, 20}, {200, 20}, 5, Color4F(0, 0, 1, 1));
    // The line runs at y 60.5, the middle of pixel row 60, so that row is clearly covered and row
    // 63 clearly not.
    draw->drawLine({10, 60.5f}, {100, 60.5f}, WHITE_F);
    draw->drawTriangle({220, 10}, {260, 10}, {220, 50}, Color4F(1, 1, 0, 1));
    // Concave: a comb filled, teeth at x 10..20, 30..40, ... from y 120 to 160.
    std::vector<Vec2> teeth = comb(4);
    for (Vec2& p : teeth) {
        // After the shift the base spans y 100 to 120 and the teeth stand at x 20 to 30, 40 to 50
        // and so on. That puts (25, 150) in a tooth and (15, 150) in a notch.
        p += Vec2(10, 100);
    }
    draw->drawPolygon(teeth.data(), int(teeth.size()), Color4F(0, 1, 1, 1), 0, Color4F(0, 0, 0, 0));
    // Unfilled square with a border of 4 outside its edges: 200..260 grows to 196..264.
    const Vec2 square[4] = {{200, 100}, {260, 100}, {260, 160}, {200, 160}};
    draw->drawPolygon(square, 4, Color4F(0, 0, 0, 0), 4, Color4F(1, 0, 1, 1));
    // A filled clockwise trapezoid: from x 100..140 at its foot (y 170) to 100..120 at its top (y 210).
    const Vec2 trapezoid[4] = {{100, 170}, {100, 210}, {120, 210}, {140, 170}};
    draw->drawPolygon(trapezoid, 4, Color4F(1, 0.5f, 0, 1), 0, Color4F(0, 0, 0, 0));
    Image* frame = rendertest::renderFrame("draw-primitives", root);

    struct Probe {
        int x, y;
        Color4B expected;
        const char* what;
    };
    // Probes come in pairs around an edge where possible. The segment of radius 5 ends at x 200,
    // so (203, 20) is in its round end, while (175, 27) is 7 from its axis and outside. The
    // trapezoid's right side is at x 125 when y is 200, so (135, 200) must be empty.
    const Probe probes[] = {
        {30, 20, {255, 0, 0, 255}, "rect"},
        {51, 20, BLACK, "rect edge"},
        {100, 30, {0, 255, 0, 255}, "dot centre"},
        {100, 48, {0, 255, 0, 255}, "dot rim"},
        {100, 52, BLACK, "outside dot"},
        {175, 24, {0, 0, 255, 255}, "segment"},
        {203, 20, {0, 0, 255, 255}, "segment round end"},
        {175, 27, BLACK, "beyond segment radius"},
        {50, 60, {255, 255, 255, 255}, "line"},
        {50, 63, BLACK, "line is thin"},
        {225, 15, {255, 255, 0, 255}, "triangle"},
        {255, 45, BLACK, "triangle hypotenuse side"},
        {25, 150, {0, 255, 255, 255}, "tooth"},
        {15, 150, BLACK, "notch stays empty"},
        {45, 110, {0, 255, 255, 255}, "comb base"},
        {198, 130, {255, 0, 255, 255}, "border outside the left edge"},
        {262, 162, {255, 0, 255, 255}, "border corner"},
        {202, 130, BLACK, "border not inside"},
        {230, 130, BLACK, "unfilled inside"},
        {105, 205, {255, 128, 0, 255}, "trapezoid top corner"},
        {135, 174, {255, 128, 0, 255}, "trapezoid foot corner"},
        {135, 200, BLACK, "beyond the trapezoid's slope"},
    };
    for (const Probe& probe : probes) {
        Color4B actual = pixel(frame, probe.x, probe.y);
        EXPECT_TRUE(near(actual, probe.expected, 8)) << probe.what << ": " << describe(actual);
    }
    rendertest::drainPool();
}

TEST(DrawNode, HonoursDisplayedOpacityAndClear)
{
    Node* root = Node::create();
    // The opacity is set on the root below, and only cascading carries it down to the draw node.
    root->setCascadeOpacityEnabled(true);
    DrawNode* draw = DrawNode::create();
    root->addChild(draw);
    draw->drawSolidRect({0, 0}, {40, 40}, Color4F(1, 1, 1, 0.5f));
    // The temporary vector lives until the end of this statement, which is long enough for the
    // call to read its four points.
    draw->drawPolygon(std::vector<Vec2> {{50, 0}, {90, 0}, {90, 40}, {50, 40}}.data(), 4, Color4F(1, 0, 0, 1), 0,
                      Color4F());

    root->setOpacity(128);
    Image* frame = rendertest::renderFrame("draw-opacity", root);
    // Alpha 0.5 times 128/255 is about 0.25, so white over black gives 64. The red shape has alpha
    // 1 and gives 128.
    EXPECT_TRUE(near(pixel(frame, 20, 20), Color4B(64, 64, 64, 255))) << describe(pixel(frame, 20, 20));
    EXPECT_TRUE(near(pixel(frame, 70, 20), Color4B(128, 0, 0, 255))) << describe(pixel(frame, 70, 20));

    root->setOpacity(0);
    frame = rendertest::renderFrame("draw-opacity-zero", root);
    EXPECT_TRUE(near(pixel(frame, 70, 20), BLACK));

    root->setOpacity(255);
    // The opacity is back to full, so the black pixel checked at (70, 20) below is due to the
    // clearing and not to fading. The dot shows that the node can be drawn into again.
    draw->clear();
    EXPECT_EQ(draw->getVertexCount(), 0u);
    draw->drawDot({200, 200}, 5, Color4F(1, 1, 1, 1));
    frame = rendertest::renderFrame("draw-cleared", root);
    EXPECT_TRUE(near(pixel(frame, 70, 20), BLACK));
    EXPECT_TRUE(near(pixel(frame, 200, 200), Color4B(255, 255, 255, 255)));
    rendertest::drainPool();
}

TEST(DrawNode, SplitsVeryLargeContentIntoSeveralCommands)
{
    Node* root = Node::create();
    DrawNode* draw = DrawNode::create();
    root->addChild(draw);
    // Four vertices a rectangle make 80000, more than the 65536 one command can hold. The modulo
    // keeps x below 300, so the rectangles pile up instead of running ever further to the right.
    for (int i = 0; i < 20000; ++i) {
        draw->drawSolidRect({float(i % 300), 0}, {float(i % 300) + 1, 1}, Color4F(1, 1, 1, 1));
    }
    EXPECT_EQ(draw->getVertexCount(), 80000u);
    rendertest::renderFrame("draw-large", root);
    // The renderer's total must equal the node's, so no rectangle is lost or drawn twice where the
    // content is split.
    EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), 80000u);
    rendertest::drainPool();
}

TEST(DrawNode, StartsANewCommandForADotThatWouldOverflowOne)
{
    Node* root = Node::create();
    DrawNode* draw = DrawNode::create();
    root->addChild(draw);
    // 1310 dots fill 65500 of a command's 65536 vertices; the next one goes whole
    // into a second command, whose indices count from its own start.
    const std::size_t verticesPerDot = DrawNode::CIRCLE_SEGMENTS + 2;
    // Rounds down: 65536 / 50 is 1310, which leaves 36 vertices free, too few for another dot of
    // 50.
    const std::size_t dotsInFirst = Renderer::MAX_COMMAND_VERTICES / verticesPerDot;
    for (std::size_t i = 0; i < dotsInFirst; ++i) {
        draw->drawDot({20, 20}, 5, Color4F(1, 0, 0, 1));
    }
    draw->drawDot({200, 150}, 10, Color4F(0, 1, 0, 1));
    draw->drawSegment({100, 200}, {140, 200}, 4, Color4F(0, 0, 1, 1));
    const std::size_t verticesPerCap = DrawNode::CIRCLE_SEGMENTS / 2 + 2;
    // The segment adds 4 vertices for its body and 26 for each of its two round ends, 56 in all,
    // so the node holds 1311 * 50 + 56 = 65606.
    EXPECT_EQ(draw->getVertexCount(), (dotsInFirst + 1) * verticesPerDot + 4 + 2 * verticesPerCap);

    Image* frame = rendertest::renderFrame("draw-dot-overflow", root);
    EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), draw->getVertexCount());
    struct Probe {
        int x, y;
        Color4B expected;
        const char* what;
    };
    // The green dot and the blue segment have colours and places of their own. Indices counted
    // from the first command's start would pick the wrong vertices, and these pixels would not
    // come out as listed.
    const Probe probes[] = {
        {20, 20, {255, 0, 0, 255}, "dots of the first command"},
        {200, 150, {0, 255, 0, 255}, "dot centre in the second command"},
        {200, 158, {0, 255, 0, 255}, "dot rim in the second command"},
        {200, 162, BLACK, "outside the second command's dot"},
        {120, 202, {0, 0, 255, 255}, "segment after the dot"},
        {142, 200, {0, 0, 255, 255}, "segment's round end"},
        {120, 206, BLACK, "beyond the segment"},
    };
    for (const Probe& probe : probes) {
        Color4B actual = pixel(frame, probe.x, probe.y);
        EXPECT_TRUE(near(actual, probe.expected, 8)) << probe.what << ": " << describe(actual);
    }
    rendertest::drainPool();
}
