#include "platform/base/SmallObjectAllocator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>

namespace platform {

namespace {

using Allocator = SmallObjectAllocator;

// Each block starts with its size class, so a free knows where the block goes; the
// memory handed out follows at HEADER, still aligned to GRANULE.
constexpr std::size_t HEADER = Allocator::GRANULE;
constexpr std::size_t CLASS_COUNT = Allocator::LARGEST_BLOCK / Allocator::GRANULE;
// The size class written into a block taken from the heap.
constexpr std::uint32_t FROM_HEAP = CLASS_COUNT;

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t blockBytes(std::size_t sizeClass)
{
    return (sizeClass + 1) * Allocator::GRANULE;
}

// Blocks moved between a thread's lists and the shared ones at a time, and the blocks of
// a new chunk: about 2 KiB, so a class little used holds little.
constexpr std::uint32_t batchBlocks(std::size_t sizeClass)
{
    return static_cast<std::uint32_t>(std::max<std::size_t>(4, 2048 / blockBytes(sizeClass)));
}

// Free blocks of a class a thread keeps: more than a level's objects, so the thread that
// builds them seldom takes the shared lock; the rest goes back for other threads.
constexpr std::uint32_t keptBlocks(std::size_t sizeClass)
{
    return 32 * batchBlocks(sizeClass);
}

// Free blocks no thread holds.
struct SharedLists {
    std::mutex mutex;
    FreeBlock* free[CLASS_COUNT] = {};
};

SharedLists& sharedLists()
{
    // Never destroyed: static destructors free objects after it would be.
    static SharedLists* const lists = new SharedLists();
    return *lists;
}

enum class ThreadState : std::uint8_t {
    FRESH,
    // Its blocks go back to the shared lists when the thread ends.
    HOOKED,
    // Its blocks went back at its end: from then on each block it takes or frees goes
    // through the shared lists.
    RETIRED,
};

// Plain data, so a thread reaches it without an initialisation check and it outlives
// every thread_local destructor of its thread.
struct ThreadLists {
    FreeBlock* free[CLASS_COUNT];
    std::uint32_t count[CLASS_COUNT];
    ThreadState state;
};

thread_local ThreadLists threadLists;

// Moves the first count blocks of a thread's list of the class to the shared list.
[[gnu::noinline]] void giveBack(std::size_t sizeClass, std::uint32_t count)
{
    ThreadLists& lists = threadLists;
    FreeBlock* first = lists.free[sizeClass];
    FreeBlock* last = first;
    for (std::uint32_t i = 1; i < count; ++i) {
        last = last->next;
    }
    lists.free[sizeClass] = last->next;
    lists.count[sizeClass] -= count;
    SharedLists& shared = sharedLists();
    std::lock_guard<std::mutex> lock(shared.mutex);
    last->next = shared.free[sizeClass];
    shared.free[sizeClass] = first;
}

struct ThreadExit {
    ~ThreadExit()
    {
        ThreadLists& lists = threadLists;
        for (std::size_t sizeClass = 0; sizeClass < CLASS_COUNT; ++sizeClass) {
            if (lists.count[sizeClass] > 0) {
                giveBack(sizeClass, lists.count[sizeClass]);
            }
        }
        lists.state = ThreadState::RETIRED;
    }
};

[[gnu::noinline]] void hookThreadExit()
{
    thread_local ThreadExit hook;
    threadLists.state = ThreadState::HOOKED;
}

// Fills the thread's empty list of the class from the shared one, or else with a new
// chunk of blocks. False when no memory is left.
bool refill(std::size_t sizeClass)
{
    ThreadLists& lists = threadLists;
    if (lists.state == ThreadState::FRESH) {
        hookThreadExit();
    }
    const std::uint32_t wanted = lists.state == ThreadState::RETIRED ? 1 : batchBlocks(sizeClass);
    FreeBlock* taken = nullptr;
    std::uint32_t count = 0;
    {
        SharedLists& shared = sharedLists();
        std::lock_guard<std::mutex> lock(shared.mutex);
        for (; count < wanted && shared.free[sizeClass] != nullptr; ++count) {
            FreeBlock* block = shared.free[sizeClass];
            shared.free[sizeClass] = block->next;
            block->next = taken;
            taken = block;
        }
    }
    if (count == 0) {
        const std::size_t bytes = blockBytes(sizeClass);
        auto* chunk = static_cast<char*>(::operator new(wanted* bytes, std::nothrow));
        if (chunk == nullptr) {
            return false;
        }
        for (; count < wanted; ++count) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + count * bytes);
            block->next = taken;
            taken = block;
        }
    }
    lists.free[sizeClass] = taken;
    lists.count[sizeClass] = count;
    return true;
}

void* markedBlock(void* block, std::uint32_t sizeClass)
{
    std::memcpy(block, &sizeClass, sizeof sizeClass);
    return static_cast<char*>(block) + HEADER;
}

// The first block of the thread's list of the class, which holds one.
void* takeBlock(ThreadLists& lists, std::size_t sizeClass)
{
    FreeBlock* block = lists.free[sizeClass];
    lists.free[sizeClass] = block->next;
    --lists.count[sizeClass];
    return markedBlock(block, static_cast<std::uint32_t>(sizeClass));
}

[[gnu::noinline]] void* takeBlockAfterRefill(std::size_t sizeClass)
{
    return refill(sizeClass) ? takeBlock(threadLists, sizeClass) : nullptr;
}

[[gnu::noinline]] void* heapBlock(std::size_t size)
{
    void* block = size <= std::numeric_limits<std::size_t>::max() - HEADER ? ::operator new(size + HEADER, std::nothrow)
                                                                           : nullptr;
    return block != nullptr ? markedBlock(block, FROM_HEAP) : nullptr;
}

} // namespace

void* SmallObjectAllocator::allocate(std::size_t size) noexcept
{
    if constexpr (!POOLED) {
        return ::operator new(size, std::nothrow);
    }
    if (size > LARGEST_BLOCK - HEADER) {
        return heapBlock(size);
    }
    const std::size_t sizeClass = (size + GRANULE - 1) / GRANULE;
    ThreadLists& lists = threadLists;
    if (lists.free[sizeClass] == nullptr) {
        return takeBlockAfterRefill(sizeClass);
    }
    return takeBlock(lists, sizeClass);
}

void SmallObjectAllocator::deallocate(void* memory) noexcept
{
    if (memory == nullptr) {
        return;
    }
    if constexpr (!POOLED) {
        ::operator delete(memory);
        return;
    }
    char* start = static_cast<char*>(memory) - HEADER;
    std::uint32_t sizeClass = 0;
    std::memcpy(&sizeClass, start, sizeof sizeClass);
    if (sizeClass == FROM_HEAP) {
        ::operator delete(start);
        return;
    }
    ThreadLists& lists = threadLists;
    if (lists.state == ThreadState::FRESH) {
        hookThreadExit();
    }
    auto* block = reinterpret_cast<FreeBlock*>(start);
    block->next = lists.free[sizeClass];
    lists.free[sizeClass] = block;
    ++lists.count[sizeClass];
    if (lists.state == ThreadState::RETIRED) {
        giveBack(sizeClass, lists.count[sizeClass]);
    } else if (lists.count[sizeClass] > keptBlocks(sizeClass)) {
        giveBack(sizeClass, batchBlocks(sizeClass));
    }
}

} // namespace platform
