/*
 * Checks the lookups, lists and rules that PenFactory answers from the loaded pen catalogue,
 * together with the two functions that convert between pen kinds and category numbers. The
 * conversion test needs no fixture. The others run on a player fixture whose manager holds
 * ownership, availability and playable areas, and they change that player before asking PenFactory
 * again. Inside a test the changes add up, so the order of the steps is part of the expected
 * result.
 */
#include "pen/PenFactory.h"
#include "pen/PenType.h"

#include "tests/player/PlayerFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class PenQueriesTest : public player_test::PlayerFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then categories before pens, the same order the other pen
        // fixtures keep.
        PlayerFixture::SetUp();
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
    }

    // Reduces categories to their numbers in list order, so a matcher can compare contents and
    // order in one step.
    static std::vector<int> indexes(const std::vector<Category>& categories)
    {
        std::vector<int> result;
        for (const Category& category : categories) {
            result.push_back(category.getIndex());
        }
        return result;
    }
};

TEST(PenTypeTest, KindsMapToCategoriesBothWays)
{
    struct Case {
        pen::Type kind;
        int category;
    };
    // The category is usually the kind plus one, but 41 to 44 are permuted: 41 gives 44, 42 gives
    // 45, 43 gives 42 and 44 gives 43. A plain plus-one rule would pass for 40 and 45 and fail
    // between them.
    for (const Case& c : {Case {0, 1}, Case {40, 41}, Case {41, 44}, Case {42, 45}, Case {43, 42}, Case {44, 43},
                          Case {45, 46}, Case {70, 71}}) {
        EXPECT_EQ(penTypeToCategoryIndex(c.kind), c.category) << c.kind;
        EXPECT_EQ(categoryIndexToPenType(c.category), c.kind) << c.category;
    }
    // Out-of-range input falls back to the first entry on either side: kinds 71 and -1 give
    // category 1, categories 0 and 72 give kind 0.
    EXPECT_EQ(penTypeToCategoryIndex(71), 1);
    EXPECT_EQ(penTypeToCategoryIndex(-1), 1);
    EXPECT_EQ(categoryIndexToPenType(0), 0);
    EXPECT_EQ(categoryIndexToPenType(72), 0);
}

TEST_F(PenQueriesTest, LookupsFallBackToTheFirstPen)
{
    // One argument is a pen index, two are a category and a zero-based position in it. An unknown
    // index and a position past the end both end at the pen (1, 0).
    EXPECT_EQ(PenFactory::create(9999).getIndex(), PenFactory::create(1, 0).getIndex());
    EXPECT_EQ(PenFactory::create(1, 99).getIndex(), PenFactory::create(1, 0).getIndex());
    EXPECT_EQ(PenFactory::create(3, 1).getCategory(), 3);
    EXPECT_EQ(PenFactory::getPenFileName(9999), "pen_pencil.png");
}

TEST_F(PenQueriesTest, FileNamesEndByPenNumber)
{
    const Pen pen = PenFactory::create(3, 0);
    EXPECT_EQ(PenFactory::getPenFileName(pen.getIndex()), "pen_" + pen.getName() + ".png");
    EXPECT_EQ(PenFactory::getThumbnailName(3, 0), "thumb_" + pen.getName() + ".png");
    // 104 and 108 carry the platform suffix while their outer neighbours 103 and 109 do not, which
    // pins both edges.
    EXPECT_THAT(PenFactory::getPenFileName(104), ::testing::EndsWith("_android.png"));
    EXPECT_THAT(PenFactory::getThumbnailName(108), ::testing::EndsWith("_android.png"));
    for (const int index : {103, 109}) {
        EXPECT_THAT(PenFactory::getPenFileName(index), ::testing::Not(::testing::EndsWith("_android.png")));
    }
}

TEST_F(PenQueriesTest, AnchorPointsByKind)
{
    struct Case {
        int category;
        float x, y;
    };
    // Categories 0 and 200 expect the plain zero anchor, the same as category 1.
    for (const Case& c : {Case {24, 0.5f, 0.5f}, Case {1, 0, 0}, Case {55, 0.1f, 0}, Case {29, 0.3f, 0},
                          Case {70, 0.3f, 0}, Case {44, 0, 0}, Case {0, 0, 0}, Case {200, 0, 0}}) {
        const platform::Vec2 anchor = PenFactory::getCategoryAnchorPoint(c.category);
        EXPECT_FLOAT_EQ(anchor.x, c.x) << c.category;
        EXPECT_FLOAT_EQ(anchor.y, c.y) << c.category;
    }
}

TEST_F(PenQueriesTest, ListsFollowOwnershipAndAvailability)
{
    manager->ownCategory(3);
    manager->ownCategory(20);
    manager->setAvailable(5);
    manager->setAvailable(18);
    // Category 1 is owned from the start. Owned categories also count as available, so 3 and 20
    // appear in both lists.
    EXPECT_THAT(indexes(PenFactory::getOwnCategories()), ElementsAre(1, 3, 20));
    EXPECT_THAT(indexes(PenFactory::getAvailableCategories()), ElementsAre(1, 3, 5, 18, 20));
    // Owned categories drop out of the trial list, and so does 18, although it is available and
    // not owned.
    EXPECT_THAT(indexes(PenFactory::getTrialAvailableCategories()), ElementsAre(5));
    EXPECT_EQ(PenFactory::getOwnAllCategorySize(), 3);
    EXPECT_EQ(PenFactory::getOwnStandardCategorySize(), 2);
    EXPECT_EQ(PenFactory::getOwnSpecialCategorySize(), 1);

    std::vector<Category> sorted = PenFactory::getAllCategories();
    // Reversing first gives the sort real work, even if the catalogue already comes in order.
    std::reverse(sorted.begin(), sorted.end());
    PenFactory::sortCategories(sorted);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const Category& a, const Category& b) {
        return a.getSortNumber() < b.getSortNumber();
    }));
}

TEST_F(PenQueriesTest, HintRules)
{
    // Builds category 50 with just the special flag, the condition and its value open, so a
    // differing answer comes from one of those three.
    const auto withHint = [](bool special, Category::HintCondition condition, int value) {
        return Category(50, "hint", 100, 1.0f, 16.0f, {}, 1, special, condition, value);
    };
    using Condition = Category::HintCondition;
    EXPECT_FALSE(PenFactory::canShowPenHint(withHint(true, Condition::ALWAYS, 0)));
    EXPECT_TRUE(PenFactory::canShowPenHint(withHint(false, Condition::ALWAYS, 0)));
    EXPECT_FALSE(PenFactory::canShowPenHint(withHint(false, Condition(7), 0)));

    // The player owns category 1 alone here, so three is not reached. Adding 2 and 17 makes
    // exactly three, and reaching the value is enough.
    EXPECT_FALSE(PenFactory::canShowPenHint(withHint(false, Condition::OWNED_CATEGORIES, 3)));
    manager->ownCategory(2);
    manager->ownCategory(17);
    EXPECT_TRUE(PenFactory::canShowPenHint(withHint(false, Condition::OWNED_CATEGORIES, 3)))
        << "special categories count";

    // Value 1 holds from the start, while value 2 needs setPlayable(1).
    EXPECT_TRUE(PenFactory::canShowPenHint(withHint(false, Condition::AREA_PLAYABLE, 1)));
    EXPECT_FALSE(PenFactory::canShowPenHint(withHint(false, Condition::AREA_PLAYABLE, 2)));
    manager->setPlayable(1);
    EXPECT_TRUE(PenFactory::canShowPenHint(withHint(false, Condition::AREA_PLAYABLE, 2)));

    // Category 22 waits for one of 7, 17 and 18 whatever its own rule says.
    const Category trio(22, "trio", 0, 1.0f, 16.0f, {}, 1, false, Condition(9), 0);
    // 17 is still owned from the steps above, which satisfies the trio. Setting possession back to
    // {1} takes it away.
    EXPECT_TRUE(PenFactory::canShowPenHint(trio));
    manager->setPenPossession({1});
    EXPECT_FALSE(PenFactory::canShowPenHint(trio));

    // The show case lists available categories and hinted ones, never special ones that are not available.
    for (const Category& category : PenFactory::getShowCaseCategories()) {
        EXPECT_TRUE(manager->isAvailable(category.getIndex()) || !category.isSpecial()) << category.getIndex();
    }
}

} // namespace
