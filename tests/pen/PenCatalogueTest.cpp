/*
 * Loads the real pen catalogue and checks that its records agree with each other and stay within
 * usable ranges. The first test walks all 71 pen kinds through the mapping to category numbers and
 * follows each category to its pens. The second ties particular pen numbers to the looks and file
 * names expected of them.
 */
#include "pen/PenFactory.h"
#include "pen/PenType.h"

#include "tests/player/PlayerFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// The authored catalogue the build enciphers into the resources.
class PenCatalogueTest : public player_test::PlayerFixture {
protected:
    // Categories are loaded before pens, because a pen whose category is not loaded is dropped.
    void SetUp() override
    {
        PlayerFixture::SetUp();
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
    }
};

TEST_F(PenCatalogueTest, AuthoredDataHoldsEveryKindWithSoundPrices)
{
    ASSERT_EQ(PenFactory::getCategorySize(), 71);
    // Lives outside the loop so that a pen number used in two different categories is caught as
    // well.
    std::set<int> pens;
    for (int kind = 0; kind <= 70; ++kind) {
        const int number = penTypeToCategoryIndex(kind);
        ASSERT_TRUE(PenFactory::isCategoryExists(number)) << kind;
        const Category category = PenFactory::getCategoryData(number);
        // Looking the category up by its prefix must lead back to the same number, so two
        // categories sharing a prefix would fail here.
        EXPECT_EQ(PenFactory::getCategoryData(category.getPrefix()).getIndex(), number);
        EXPECT_FALSE(PenFactory::getPendata(number).empty()) << number;
        EXPECT_GE(category.getCoin(), 0);
        EXPECT_LE(category.getOpacity(), 1.0f);
        EXPECT_GT(category.getRadius(), 0.0f);
        const auto& material = category.getMaterial();
        EXPECT_GT(material.density, 0.05f) << number;
        EXPECT_LT(material.density, 2.0f) << number;
        EXPECT_LE(material.restitution, 1.0f) << number << " must not gain energy on a bounce";
        for (const Pen& pen : PenFactory::getPendata(number)) {
            EXPECT_TRUE(pens.insert(pen.getIndex()).second) << "pen numbers are unique: " << pen.getIndex();
            EXPECT_EQ(pen.getCategory(), number);
            EXPECT_FALSE(pen.getTexture().empty());
        }
    }
    for (int special = 17; special <= 26; ++special) {
        EXPECT_TRUE(PenFactory::getCategoryData(special).isSpecial()) << special;
    }
    // The 71 categories less the ten special ones from 17 to 26.
    EXPECT_EQ(PenFactory::getStandardCategorySize(), 61);
}

TEST_F(PenCatalogueTest, FirstPenIsTheDefaultPencilAndPen63IsTheRainbow)
{
    const Pen first = PenFactory::create(1, 0);
    const Pen pencil;
    EXPECT_EQ(first.getIndex(), pencil.getIndex());
    EXPECT_EQ(first.getName(), pencil.getName());
    EXPECT_EQ(first.getTexture(), pencil.getTexture());
    EXPECT_EQ(first.getRadius(), pencil.getRadius());
    // Materials are computed from steps in the data file, so they are compared with a tolerance.
    // For the red channel, 1e-2 allows a difference of two byte steps (2/255 is about 0.0078).
    EXPECT_NEAR(first.getMaterial().density, pencil.getMaterial().density, 1e-4);
    EXPECT_NEAR(first.getMaterial().restitution, pencil.getMaterial().restitution, 1e-4);
    EXPECT_NEAR(first.getMaterial().friction, pencil.getMaterial().friction, 1e-4);
    EXPECT_NEAR(first.getColors()[0].r, pencil.getColors()[0].r, 1e-2);
    EXPECT_EQ(PenFactory::getCategoryData(1).getCoin(), 0);

    EXPECT_EQ(PenFactory::create(63).getIndex(), 63);
    EXPECT_EQ(PenFactory::create(63).getColors().size(), 7u);
    for (int index = 104; index <= 108; ++index) {
        // An unknown number makes create fall back to the first pen, so getting the same index
        // back proves that the pen exists.
        EXPECT_EQ(PenFactory::create(index).getIndex(), index);
        EXPECT_THAT(PenFactory::getPenFileName(index), ::testing::EndsWith("_android.png"));
    }
}

} // namespace
