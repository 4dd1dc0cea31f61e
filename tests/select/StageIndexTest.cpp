/*
 * Fixes the default values of the two stage position types and the field-by-field comparison of
 * indices.
 */
#include "select/StageIndex.h"
#include "select/StageInformation.h"

#include <gtest/gtest.h>

TEST(StageIndexTest, DefaultsNameTheFirstPositionAndNoStoryStage)
{
    const stage::Index index;
    EXPECT_EQ(index.area, 0);
    EXPECT_EQ(index.stage, 0);
    const stage::Information information;
    // The default area lies past the last story area, 42, so it names no story stage.
    EXPECT_EQ(information.area, 44);
    EXPECT_EQ(information.stage, 0);
}

TEST(StageIndexTest, EqualOnlyWhenBothFieldsAre)
{
    EXPECT_EQ(stage::Index(3, 4), stage::Index(3, 4));
    EXPECT_NE(stage::Index(3, 4), stage::Index(4, 3));
    EXPECT_NE(stage::Index(3, 4), stage::Index(3, 5));
}
