/*
 * Ties pens to their images and follows how long a category's sprite sheet stays in the frame
 * cache: it comes with the first feather that needs it and goes with the last. Since this hangs on
 * reference counts, the tests drain the autorelease pool or release feathers by hand before they
 * ask for the sheet. The last test follows the feather that rocks as it is moved and fades in and
 * out.
 */
#include "pen/PenFactory.h"
#include "pen/shop/ActiveFeather.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/pen/PenSheetFixture.h"
#include "tests/support/ExpectedMissingFrame.h"

#include <gtest/gtest.h>

namespace {

class FeatherTest : public PenSheetFixture {
protected:
    static bool sheetLoaded(int category)
    {
        // Category 3 gives res/texture/category3_pen.plist. The name has to be the one the
        // feathers load by, or the checks for an unloaded sheet would pass without proving
        // anything.
        return platform::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded(
            "res/texture/category" + std::to_string(category) + "_pen.plist");
    }
};

TEST_F(FeatherTest, EveryPenOfTheCatalogueHasItsImage)
{
    for (const Category& category : PenFactory::getAllCategories()) {
        for (const Pen& pen : PenFactory::getPendata(category.getIndex())) {
            Feather* feather = Feather::create(pen);
            ASSERT_NE(feather, nullptr) << PenFactory::getPenFileName(pen.getIndex());
            EXPECT_EQ(feather->getAnchorPoint(), PenFactory::getCategoryAnchorPoint(category.getIndex()));
        }
        // Nothing retained this category's feathers, so the drain destroys them and their sheet
        // has to go too.
        platform::AutoreleasePool::getInstance().drain();
        EXPECT_FALSE(sheetLoaded(category.getIndex())) << category.getIndex();
    }
}

TEST_F(FeatherTest, SheetLivesAsLongAsItsFeathers)
{
    Feather* first = Feather::create(PenFactory::create(3, 0));
    Feather* second = Feather::create(PenFactory::create(3, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both must outlive the drain, so that the releases below decide when each one dies.
    first->retain();
    second->retain();
    platform::AutoreleasePool::getInstance().drain();

    second->changeFeather(PenFactory::create(3, 2));
    EXPECT_EQ(second->getPen().getIndex(), PenFactory::create(3, 2).getIndex());
    first->release();
    // The second feather has changed pens within category 3 and still holds the sheet alone.
    EXPECT_TRUE(sheetLoaded(3));
    // A pen of another category swaps the hold: sheet 3 loses its last user and sheet 5 gains one.
    second->changeFeather(PenFactory::create(5, 0));
    EXPECT_FALSE(sheetLoaded(3));
    EXPECT_TRUE(sheetLoaded(5));
    second->release();
    EXPECT_FALSE(sheetLoaded(5));
}

TEST_F(FeatherTest, PenWithoutImageGivesNothingAndHoldsNoSheet)
{
    // The category picks the sheet and the index picks the image name, so this pen finds a sheet
    // but no image in it.
    const Pen stray(999, 16.0f, "stray", 3, {platform::Color4F(0, 0, 0, 1)}, {}, "Ink.png");
    // An index outside the catalogue names the first pen's image, which the stray's sheet lacks.
    const ExpectedMissingFrame firstPen(PenFactory::getPenFileName(stray.getIndex()));
    EXPECT_EQ(Feather::create(stray), nullptr);
    // The failed creation must also give up the sheet it asked for.
    EXPECT_FALSE(sheetLoaded(3));
}

TEST_F(FeatherTest, ActiveFeatherRocksByDistanceAndShowCancelsHide)
{
    ActiveFeather* feather = ActiveFeather::create(PenFactory::create(2, 0));
    ASSERT_NE(feather, nullptr);
    scene->addChild(feather);
    EXPECT_EQ(feather->getOpacity(), 0);

    feather->show();
    // The move (24, 32) is 40 long and swings to -10; the next one, 20 long, brings the pen
    // halfway back to -5.
    feather->move(platform::Vec2(24.0f, 32.0f));
    EXPECT_NEAR(feather->getRotation(), -10.0f, 1e-3) << "40 points are one half-swing";
    feather->move(platform::Vec2(0.0f, 20.0f));
    EXPECT_NEAR(feather->getRotation(), -5.0f, 1e-3);
    runFrames(30);
    EXPECT_NEAR(feather->getRotation(), -5.0f, 1e-3) << "time alone does not rock the pen";

    feather->hide();
    runFrames(6);
    EXPECT_LT(feather->getOpacity(), 255);
    feather->show();
    // Long enough for a hide that was not cancelled to finish, which would leave opacity 0 and
    // rotation -20 as at the end of this test.
    runFrames(60);
    EXPECT_EQ(feather->getRotation(), 0.0f);
    EXPECT_EQ(feather->getOpacity(), 255);

    feather->hide();
    runFrames(60);
    EXPECT_EQ(feather->getOpacity(), 0);
    EXPECT_NEAR(feather->getRotation(), -20.0f, 1e-3);
}

} // namespace
