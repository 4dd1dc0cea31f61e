/*
 * Checks the geometry of collision detection in layers: two segments, a point and a polygon, two
 * polygons, and finally the outline taken from a node. The first three work on bare points and
 * need no fixture, while outlines need nodes placed in the scene. Touching counts as meeting
 * throughout, except between parallel segments. The outline test reuses one vector and clears it
 * before each further call, so that each size belongs to a single outline.
 */
#include "tests/game/system/GimmickFixture.h"

#include "game/system/Ball.h"
#include "game/system/CollisionDetection.h"
#include "game/system/line/Spline.h"
#include "game/system/object/CantTouchArea.h"

#include <algorithm>

namespace {

using Line = CollisionDetection::Line;

class CollisionDetectionTest : public GimmickFixture {
protected:
    // The smallest upright box around the points. The list must not be empty, because front() is
    // read first; callers assert the size before.
    static platform::Rect bounds(const std::vector<platform::Vec2>& points)
    {
        float minX = points.front().x;
        float maxX = minX;
        float minY = points.front().y;
        float maxY = minY;
        for (const platform::Vec2& p : points) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

// Parallel segments give false even where they overlap: the first row shares x from 5 to 10 and is
// still no hit. End points count, so (10, 0) alone is enough in the second row.
TEST(CollisionDetectionLineTest, SegmentsIntersectInclusivelyButNeverWhenParallel)
{
    struct Case {
        Line first;
        Line second;
        bool expected;
    };
    const Case cases[] = {
        {{{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, false}, // collinear overlap
        {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, true}, // shared end point
        {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true}, // crossing
        {{{0, 0}, {10, 0}}, {{5, 1}, {5, 10}}, false}, // stops short
        {{{0, 0}, {10, 0}}, {{5, 0}, {5, 10}}, true}, // touching in the middle
        {{{0, 0}, {10, 0}}, {{20, -5}, {20, 5}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionDetection::intersectsLine(c.first, c.second), c.expected)
            << c.second.start.x << "," << c.second.start.y;
    }
}

TEST(CollisionDetectionPolygonTest, PointsInsideOrOnEdgesCountForEitherWinding)
{
    const std::vector<platform::Vec2> clockwise {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // The same square walked backwards; the answer must not depend on the direction in which an
    // outline is listed.
    const std::vector<platform::Vec2> counterClockwise(clockwise.rbegin(), clockwise.rend());
    struct Case {
        platform::Vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{5, 5}, true}, {{0, 5}, true}, {{10, 10}, true}, {{10.01f, 5}, false}, {{-1, -1}, false}, {{5, 11}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionDetection::intersectsPointToPolygon(clockwise, c.point), c.inside)
            << c.point.x << "," << c.point.y;
        EXPECT_EQ(CollisionDetection::intersectsPointToPolygon(counterClockwise, c.point), c.inside)
            << c.point.x << "," << c.point.y;
    }
    // Two points enclose nothing, so the result is false although (5, 0) lies on the line between
    // them.
    EXPECT_FALSE(CollisionDetection::intersectsPointToPolygon({{0, 0}, {10, 0}}, {5, 0}));
}

TEST(CollisionDetectionPolygonTest, PolygonsMeetByAVertexInsideOrByCrossingEdges)
{
    // A 1136 x 640 stage drawn in by 25 on each side: 1136 - 25 = 1111 and 640 - 25 = 615. A
    // polygon reaching x = 25 therefore meets it, and one ending at 24 does not.
    const std::vector<platform::Vec2> frame {{25, 25}, {25, 615}, {1111, 615}, {1111, 25}};
    struct Case {
        const char* name;
        std::vector<platform::Vec2> polygon;
        bool meets;
    };
    const Case cases[] = {
        {"inside", {{100, 100}, {100, 200}, {200, 200}, {200, 100}}, true},
        {"touching the edge", {{0, 100}, {0, 200}, {25, 200}, {25, 100}}, true},
        {"wholly outside", {{-100, 100}, {-100, 200}, {24, 200}, {24, 100}}, false},
        {"around the frame", {{0, 0}, {0, 640}, {1136, 640}, {1136, 0}}, true},
        // A bar right across: no vertex of either lies inside the other.
        {"crossing only", {{-100, 300}, {-100, 310}, {1300, 310}, {1300, 300}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CollisionDetection::intersectsPolygon(c.polygon, frame), c.meets) << c.name;
        // Swapped arguments must agree. In "around the frame" no edges cross and only the frame's
        // vertices lie inside the other polygon, so vertices have to be tested both ways.
        EXPECT_EQ(CollisionDetection::intersectsPolygon(frame, c.polygon), c.meets) << c.name;
    }
}

TEST_F(CollisionDetectionTest, OutlinesFollowTheKindAndGrowByTheMarginAboutTheAnchor)
{
    CantTouchArea* area = CantTouchArea::create({200, 100}, {100, 50});
    scene->addChild(area);
    std::vector<platform::Vec2> outline;
    // A margin of 1 is added on each side, so 100 x 50 becomes 102 x 52 while the middle stays at
    // (200, 100).
    CollisionDetection::getOutLineVertces(outline, area, 1.0f);
    ASSERT_EQ(outline.size(), 4u);
    const platform::Rect box = bounds(outline);
    EXPECT_NEAR(box.size.width, 102.0f, 1e-3f);
    EXPECT_NEAR(box.size.height, 52.0f, 1e-3f);
    EXPECT_NEAR(box.getMidX(), 200.0f, 1e-3f);
    EXPECT_NEAR(box.getMidY(), 100.0f, 1e-3f);
    // Taking an outline must leave the node's scale as it was. The qualified call reads the value
    // of Node itself, past any override.
    EXPECT_FLOAT_EQ(area->Node::getScaleX(), 1.0f);

    // A scaled node grows by the same number of world points.
    Ball* ball = Ball::create(Ball::BLUE);
    ball->setPosition(500, 300);
    ball->setScale(2.0f);
    scene->addChild(ball);
    outline.clear();
    CollisionDetection::getOutLineVertces(outline, ball, 4.0f);
    ASSERT_EQ(outline.size(), 180u);
    EXPECT_NEAR(bounds(outline).size.width, ball->getContentSize().width * 2 + 5, 0.01f);
    EXPECT_FLOAT_EQ(ball->getScaleX(), 2.0f);

    Spline* bar = Spline::create(false, false);
    bar->setPosition(600, 300);
    scene->addChild(bar);
    outline.clear();
    CollisionDetection::getOutLineVertces(outline, bar, 6.0f);
    ASSERT_EQ(outline.size(), 40u);
    const platform::Vec2 first = bar->getWrapVertices().front();
    // Outlines are in world space, so the bar's own vertex is converted before the comparison.
    EXPECT_EQ(outline.front(), bar->convertToWorldSpace(first));

    outline.clear();
    // A node of no known kind gives no points and no failure, so callers have to cope with an
    // empty outline.
    CollisionDetection::getOutLineVertces(outline, platform::Node::create(), 1.0f);
    EXPECT_TRUE(outline.empty());
}

} // namespace
