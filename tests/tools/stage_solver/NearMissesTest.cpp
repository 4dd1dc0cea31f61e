// The near misses a stage's search keeps: the nearest few in order, one of a gap and one a
// lineage, and their text across rounds, a malformed line left out.
#include "tools/stage_solver/NearMisses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Vec2;

namespace {

NearMisses::Miss miss(float gap, const std::string& family, unsigned int lineage)
{
    return {gap, lineage, family, {{{Vec2(10.5f, 20.25f)}, 31}, {{Vec2(1.0f / 3.0f, 2.0f), Vec2(400.0f, 7.0f)}, 90}}};
}

std::vector<std::string> familiesOf(const NearMisses& misses)
{
    std::vector<std::string> families;
    for (const NearMisses::Miss& kept : misses.best()) {
        families.push_back(kept.family);
    }
    return families;
}

TEST(NearMissesTest, TheNearestFewAreKeptInOrderOneALineageTheEarlierOfEqualGaps)
{
    NearMisses misses(3);
    misses.offer(miss(50.0f, "far", 1));
    misses.offer(miss(10.0f, "near", 2));
    misses.offer(miss(80.0f, "farthest", 3));
    misses.offer(miss(10.0f, "as-near-later", 4));
    misses.offer(miss(90.0f, "too-far", 5));
    misses.offer(miss(60.0f, "nearer-than-farthest", 6));
    EXPECT_EQ(familiesOf(misses), (std::vector<std::string> {"near", "far", "nearer-than-farthest"}));
    // A nearer change takes its lineage's place; a farther one is left out.
    misses.offer(miss(5.0f, "changed-far", 1));
    misses.offer(miss(20.0f, "changed-near", 2));
    EXPECT_EQ(familiesOf(misses), (std::vector<std::string> {"changed-far", "near", "nearer-than-farthest"}));
}

TEST(NearMissesTest, TheTextGivesTheSameMissesBackAndLeavesOutMalformedLines)
{
    NearMisses misses(4);
    misses.offer(miss(12.5f, "tap-ramp", 7));
    misses.offer(miss(0.0f, "guided-pair", 1u << 20));
    const std::string good = misses.text();
    const std::string malformed[] = {
        "7 1 short 2 31 1 10 20\n", // a stroke missing
        "7 1 points 1 31 3 10 20 30\n", // a point missing
        "7 1 extra 1 31 1 10 20 99\n", // a word after the last stroke
        "nan 1 gap 1 31 1 10 20\n",
        "7 no-lineage 1 31 1 10 20\n",
        "7 1 none 0\n",
        "7 1 huge 1 31 99999999 10 20\n",
        "\n",
    };
    std::string text;
    for (const std::string& line : malformed) {
        text += line;
    }
    NearMisses read(4);
    read.read(text + good);
    ASSERT_EQ(familiesOf(read), familiesOf(misses));
    for (std::size_t i = 0; i < misses.best().size(); ++i) {
        const NearMisses::Miss& original = misses.best()[i];
        const NearMisses::Miss& again = read.best()[i];
        EXPECT_EQ(again.gap, original.gap);
        EXPECT_EQ(again.lineage, original.lineage);
        ASSERT_EQ(again.strokes.size(), original.strokes.size());
        for (std::size_t s = 0; s < original.strokes.size(); ++s) {
            EXPECT_EQ(again.strokes[s].path, original.strokes[s].path);
            EXPECT_EQ(again.strokes[s].startFrame, original.strokes[s].startFrame);
        }
    }
}

} // namespace
