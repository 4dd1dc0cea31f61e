/*
 * Pins the arithmetic of colours, rectangles, affine transforms and vectors to worked values,
 * chosen where rounding, an open edge or a swapped order would give another result.
 */
#include "platform/base/AffineTransform.h"
#include "platform/base/Color.h"
#include "platform/base/Rect.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(GeometryTest, ColorFloatToByteTruncatesAndByteToFloatDivides)
{
    // 0.588 * 255 is 149.94 and 0.788 * 255 is 200.94, so rounding would give 150 and 201. Values
    // outside 0 to 1 are held to the ends.
    Color4B fromFloat(Color4F(0.588f, 0.788f, 1.2f, -0.1f));
    EXPECT_EQ(fromFloat.r, 149);
    EXPECT_EQ(fromFloat.g, 200);
    EXPECT_EQ(fromFloat.b, 255);
    EXPECT_EQ(fromFloat.a, 0);
    EXPECT_FLOAT_EQ(Color4F(Color3B(149, 0, 0)).r, 0.58431375f);
}

TEST(GeometryTest, RectContainsItsEdgesAndUnites)
{
    Rect r(10, 20, 30, 40);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_TRUE(r.containsPoint({40, 60}));
    EXPECT_FALSE(r.containsPoint({40.01f, 60}));
    // The two share only the corner (40, 60), which counts as intersecting.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(41, 60, 5, 5)));
    EXPECT_EQ(r.unionWithRect(Rect(0, 0, 1, 1)), Rect(0, 0, 40, 60));
}

TEST(GeometryTest, TransformConcatenatesInverseAndBoundsRotatedRects)
{
    AffineTransform scale {2, 0, 0, 2, 0, 0};
    AffineTransform shift {1, 0, 0, 1, 5, -5};
    AffineTransform both = shift.concat(scale); // scale first, then shift
    // (1, 1) scales to (2, 2) and shifts to (7, -3); the other order would give (12, -8).
    EXPECT_EQ(both.apply({1, 1}), Vec2(7, -3));
    Vec2 back = both.inverse().apply({7, -3});
    EXPECT_NEAR(back.x, 1.0f, 1e-6f);
    EXPECT_NEAR(back.y, 1.0f, 1e-6f);

    AffineTransform quarterTurn {0, 1, -1, 0, 0, 0};
    // The turn maps (x, y) to (-y, x), so x spans -2 to 0 and y 0 to 4.
    Rect box = quarterTurn.applyToRect(Rect(0, 0, 4, 2));
    EXPECT_EQ(box, Rect(-2, 0, 2, 4));
}

TEST(GeometryTest, VectorAnglesAndRotation)
{
    Vec2 v(0, 2);
    EXPECT_FLOAT_EQ(v.getAngle(), 1.5707964f);
    EXPECT_EQ(v.getNormalized(), Vec2(0, 1));
    // A zero vector has no direction and stays zero instead of being divided by its length.
    EXPECT_EQ(Vec2().getNormalized(), Vec2());
    Vec2 turned = Vec2(1, 0).rotateByAngle(Vec2(), 3.14159265f / 2);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Vec2(3, 4).cross(Vec2(1, 0)), -4.0f);
}
