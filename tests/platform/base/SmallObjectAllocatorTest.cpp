/*
 * Checks that small blocks are aligned, never overlap and are reused, also when threads allocate
 * and free at once. The basic method is to fill each block with a byte value and look later
 * whether it is still there: a changed byte means that two live blocks shared memory. Ref objects
 * that record their ids on destruction cover the path through new and release.
 */
#include "platform/base/SmallObjectAllocator.h"

#include "platform/base/Ref.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Remembers what was written, so that the block can be checked later. It does not free its memory;
// the tests do.
struct Block {
    void* memory;
    std::size_t size;
    unsigned char fill;
};

Block filledBlock(std::size_t size, unsigned char fill)
{
    void* memory = SmallObjectAllocator::allocate(size);
    if (memory != nullptr) {
        std::memset(memory, fill, size);
    }
    return {memory, size, fill};
}

// True when no other block wrote over the block's bytes.
bool keptItsFill(const Block& block)
{
    const auto* bytes = static_cast<const unsigned char*>(block.memory);
    return std::all_of(bytes, bytes + block.size, [&block](unsigned char byte) { return byte == block.fill; });
}

// The vector has no lock, so two threads must not destroy these objects at the same time.
class Counted : public Ref {
public:
    explicit Counted(std::vector<int>* deaths, int id) : _deaths(deaths), _id(id) {}
    ~Counted() override { _deaths->push_back(_id); }

private:
    std::vector<int>* _deaths;
    int _id;
    char _payload[200] = {};
};

} // namespace

TEST(SmallObjectAllocator, BlocksOfEverySizeAreAlignedApartAndReused)
{
    const std::size_t sizes[] = {
        1,   15, 16, 17, 160, 440, SmallObjectAllocator::LARGEST_BLOCK - 16, SmallObjectAllocator::LARGEST_BLOCK - 15,
        5000};
    std::vector<Block> blocks;
    unsigned char fill = 1;
    for (int round = 0; round < 40; ++round) {
        for (std::size_t size : sizes) {
            // The fill wraps after 256 blocks, but blocks allocated near each other still get
            // different values.
            blocks.push_back(filledBlock(size, fill++));
            ASSERT_NE(blocks.back().memory, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back().memory) % SmallObjectAllocator::GRANULE, 0u)
                << size;
        }
    }
    // Checked only once all 360 blocks are live, so a later block that overwrote an earlier one is
    // noticed.
    for (const Block& block : blocks) {
        EXPECT_TRUE(keptItsFill(block)) << block.size;
    }

    // A freed block is the next one of its size class handed out on the same thread.
    for (std::size_t size : sizes) {
        void* first = SmallObjectAllocator::allocate(size);
        SmallObjectAllocator::deallocate(first);
        void* again = SmallObjectAllocator::allocate(size);
        // Reuse is expected only with pooling on and up to 16 bytes below LARGEST_BLOCK; the
        // larger sizes need only allocate and free properly.
        if (SmallObjectAllocator::POOLED && size <= SmallObjectAllocator::LARGEST_BLOCK - 16) {
            EXPECT_EQ(again, first) << size;
        }
        SmallObjectAllocator::deallocate(again);
    }
    for (const Block& block : blocks) {
        SmallObjectAllocator::deallocate(block.memory);
    }
    SmallObjectAllocator::deallocate(nullptr);
}

TEST(SmallObjectAllocator, ObjectsFreedOnAnotherThreadThanTheirMakerStayApart)
{
    // Objects made here die on a worker, the worker's die here, and two threads make and
    // free at once: every object keeps its own bytes until its release.
    std::vector<int> deaths;
    std::vector<Counted*> madeHere;
    for (int id = 0; id < 300; ++id) {
        madeHere.push_back(new Counted(&deaths, id));
    }
    std::vector<Counted*> madeThere;
    std::thread([&] {
        for (Counted* object : madeHere) {
            object->release();
        }
        // The nothrow form of new has to pair with the same release as the plain form.
        for (int id = 300; id < 600; ++id) {
            madeThere.push_back(new (std::nothrow) Counted(&deaths, id));
        }
    }).join();
    // The worker has been joined, so deaths and madeThere are used by one thread at a time.
    for (Counted* object : madeThere) {
        object->release();
    }
    ASSERT_EQ(deaths.size(), 600u);
    std::sort(deaths.begin(), deaths.end());
    // With 600 entries and no duplicate, each id died exactly once.
    EXPECT_EQ(std::unique(deaths.begin(), deaths.end()), deaths.end());

    const auto churn = [](unsigned char firstFill) {
        std::vector<Block> live;
        bool intact = true;
        for (int step = 0; step < 20000; ++step) {
            // One thread fills with 0 to 63, the other with 128 to 191, so a block handed to both
            // shows a foreign value.
            const auto fill = static_cast<unsigned char>(firstFill + step % 64);
            // Sizes run from 16 to 256 bytes in steps of 40.
            live.push_back(filledBlock(16 + static_cast<std::size_t>(step % 7) * 40, fill));
            // Of every three blocks the newest two are freed, so allocation and reuse alternate
            // while 6668 blocks stay live to the end.
            if (step % 3 == 2) {
                for (int drop = 0; drop < 2; ++drop) {
                    intact = intact && keptItsFill(live.back());
                    SmallObjectAllocator::deallocate(live.back().memory);
                    live.pop_back();
                }
            }
        }
        for (const Block& block : live) {
            intact = intact && keptItsFill(block);
            SmallObjectAllocator::deallocate(block.memory);
        }
        return intact;
    };
    bool workerIntact = false;
    std::thread worker([&] { workerIntact = churn(128); });
    const bool mainIntact = churn(0);
    worker.join();
    // workerIntact is read only after the join, which makes the worker's write visible here.
    EXPECT_TRUE(mainIntact);
    EXPECT_TRUE(workerIntact);
}
