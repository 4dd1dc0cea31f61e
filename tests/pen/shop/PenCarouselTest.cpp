#include "pen/shop/PenCarousel.h"

#include <gtest/gtest.h>

namespace {

TEST(PenCarouselTest, TheFrontCellIsTheOneCoveringTheViewsCentre)
{
    struct Case {
        float offset;
        int cell;
        float distance;
    };
    // At offset 0 the first category (cell 2) stands in the centre, its centre on the view's.
    for (const Case& c : {Case {0.0f, 2, 80.0f}, Case {-160.0f, 3, 80.0f}, Case {-79.0f, 2, 1.0f},
                          Case {-81.0f, 3, 159.0f}, Case {-80.0f, 2, 0.0f}, Case {-5000.0f, 0, 0.0f}}) {
        SCOPED_TRACE(c.offset);
        const PenCarousel::Front front = PenCarousel::frontCell(c.offset, 10);
        EXPECT_EQ(front.cell, c.cell);
        EXPECT_FLOAT_EQ(front.distance, c.distance);
    }
}

TEST(PenCarouselTest, ThumbnailsGrowFromRestToTheEdgeAndHoldFullSizeNearTheCentre)
{
    struct Case {
        float distance;
        float front;
        float frontX;
    };
    // Within 40 of the centre the front thumbnail stays on the centre line at full size;
    // at a cell's edge it is 0.7.
    for (const Case& c : {Case {80.0f, 1.0f, 80.0f}, Case {40.0f, 1.0f, 120.0f}, Case {120.0f, 1.0f, 40.0f},
                          Case {0.0f, 0.7f, 80.0f}, Case {160.0f, 0.7f, 80.0f}, Case {20.0f, 0.85f, 80.0f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(PenCarousel::frontScale(c.distance), c.front, 1e-5f);
        EXPECT_FLOAT_EQ(PenCarousel::frontX(c.distance), c.frontX);
    }
    // The neighbour entering the centre reaches 0.7 at the edge, and rests at 0.4.
    EXPECT_NEAR(PenCarousel::previousScale(160.0f), 0.7f, 1e-5f);
    EXPECT_NEAR(PenCarousel::previousScale(120.0f), 0.4f, 1e-5f);
    EXPECT_NEAR(PenCarousel::nextScale(0.0f), 0.7f, 1e-5f);
    EXPECT_NEAR(PenCarousel::nextScale(40.0f), 0.4f, 1e-5f);
}

} // namespace
