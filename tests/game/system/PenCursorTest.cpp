/*
 * Checks the pen cursor's hiding, showing and wobble by stepping frames, and that a changed pen
 * replaces the one it was created with.
 */
#include "LineSceneFixture.h"

#include "game/system/PenCursor.h"

#include <gtest/gtest.h>

namespace {

class PenCursorTest : public LineSceneFixture {};

TEST_F(PenCursorTest, HidesByFadingAndTiltingAndShowsUprightAgain)
{
    PenCursor* cursor = PenCursor::create(Pen());
    ASSERT_NE(cursor, nullptr);
    scene->addChild(cursor);

    cursor->hide();
    // Six frames are 0.1 s; with the 30 below, 0.6 s have passed and the fade must be over.
    frames(6);
    EXPECT_GT(cursor->getOpacity(), 0) << "still fading after 0.1 s";
    frames(30);
    EXPECT_EQ(cursor->getOpacity(), 0);
    EXPECT_FLOAT_EQ(cursor->getRotation(), PenCursor::HIDE_TILT_ANGLE);

    cursor->show();
    EXPECT_EQ(cursor->getOpacity(), 255);
    EXPECT_EQ(cursor->getRotation(), 0.0f);
    // Showing takes effect at once and leaves no action running that could fade or tilt the cursor
    // later.
    EXPECT_EQ(cursor->getNumberOfRunningActions(), 0u);

    // A move by (30, 40) is 50 points long, as sqrt(900 + 1600) = 50.
    cursor->move(platform::Vec2(30, 40));
    EXPECT_FLOAT_EQ(cursor->getWobbleSpeed(), 50.0f * PenCursor::WOBBLE_PER_POINT);
}

TEST_F(PenCursorTest, ChangedPenIsThePenOfLaterLines)
{
    PenCursor* cursor = PenCursor::create(Pen());
    EXPECT_EQ(cursor->getPen().getName(), "pencil");
    EXPECT_EQ(cursor->getPen().getRadius(), 16.0f);
    const Pen marker(12, 24.0f, "marker", 3, {Pen().getColors().front()}, platform::PhysicsMaterial(1, 0, 0),
                     "Ink_Marker.png");
    cursor->changePen(marker);
    EXPECT_EQ(cursor->getPen().getName(), "marker");
    ASSERT_EQ(cursor->getPen().getColors().size(), 1u) << "a pen always has a colour";
    EXPECT_EQ(cursor->getPen().getColors().front(), Pen().getColors().front());
}

} // namespace
