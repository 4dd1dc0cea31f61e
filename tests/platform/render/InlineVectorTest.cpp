/*
 * Checks a vector that keeps up to four ints inside itself and moves them to a separate block once
 * they outgrow that space. Elements are added by append, which reserves a count of slots and
 * returns a pointer to the first for the caller to fill. The tests follow the contents, the
 * capacity and the inline flag through growth and moves.
 */
#include "platform/render/InlineVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using platform::InlineVector;

namespace {

using Small = InlineVector<int, 4>;

std::vector<int> contents(const Small& values)
{
    return {values.begin(), values.end()};
}

void appendCopies(Small& values, std::size_t count, int value)
{
    // The slots are filled at once, since a later append may move the elements to a larger block
    // and leave the pointer behind.
    std::fill_n(values.append(count), count, value);
}

TEST(InlineVector, KeepsItsElementsInPlaceUntilTheyOutgrowIt)
{
    Small values;
    EXPECT_TRUE(values.empty());
    int* first = values.append(3);
    std::fill_n(first, 3, 7);
    first[1] = 8;
    EXPECT_TRUE(values.isInline());
    appendCopies(values, 2, 9);
    EXPECT_FALSE(values.isInline());
    // Three and two make five, one more than fits inline, so the capacity doubles from 4 to 8; ten
    // more make 15 and double it to 16.
    EXPECT_EQ(values.capacity(), 8u);
    appendCopies(values, 10, 1);
    EXPECT_EQ(values.capacity(), 16u);
    std::vector<int> expected {7, 8, 7, 9, 9};
    expected.resize(15, 1);
    EXPECT_EQ(contents(values), expected);
}

TEST(InlineVector, GrowsFromPooledBlocksIntoHeapBlocksKeepingItsElements)
{
    Small values;
    // From 48 bytes up to 16 KiB: past the small-object allocator's largest class.
    for (std::size_t count : {12u, 200u, 4000u}) {
        const std::size_t first = values.size();
        // Only the difference is appended: 12, then 188, then 3800 elements, each step carrying
        // the earlier ones along.
        int* added = values.append(count - first);
        std::iota(added, added + (count - first), static_cast<int>(first));
    }
    std::vector<int> expected(4000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(contents(values), expected);
}

TEST(InlineVector, MovesLeaveTheSourceEmptyAndInline)
{
    // Two elements stay inline and must be moved one by one or copied, while six live in a block
    // of their own.
    for (std::size_t count : {2u, 6u}) {
        SCOPED_TRACE(count);
        Small source;
        appendCopies(source, count, 5);
        Small moved(std::move(source));
        EXPECT_EQ(contents(moved), std::vector<int>(count, 5));
        EXPECT_TRUE(source.empty());
        EXPECT_TRUE(source.isInline());

        Small target;
        appendCopies(target, 9, 1);
        target = std::move(moved);
        EXPECT_EQ(contents(target), std::vector<int>(count, 5));
        // The target held nine elements in a block, yet it must be inline again after taking over
        // two.
        EXPECT_EQ(target.isInline(), count <= 4);
        EXPECT_TRUE(moved.empty());
        // A moved-from vector must remain usable, not merely destructible.
        appendCopies(moved, 1, 3);
        EXPECT_EQ(contents(moved), std::vector<int> {3});
    }
}

} // namespace
