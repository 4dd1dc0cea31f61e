#pragma once

#include <cstddef>

namespace platform {

// The memory of engine objects: blocks in size classes of GRANULE bytes up to
// LARGEST_BLOCK, each thread taking and returning them through free lists of its own
// without a lock; any thread may free a block another made. Freed blocks are kept for
// reuse, never handed back to the heap; larger requests go to the heap. Under
// AddressSanitizer every request goes to plain new and delete, so each object's lifetime
// stays visible to it.
class SmallObjectAllocator {
public:
    static constexpr std::size_t GRANULE = 16;
    static constexpr std::size_t LARGEST_BLOCK = 1024;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool POOLED = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool POOLED = false;
#else
    static constexpr bool POOLED = true;
#endif
#else
    static constexpr bool POOLED = true;
#endif

    // Memory for size bytes aligned to GRANULE; nullptr when none is left.
    static void* allocate(std::size_t size) noexcept;
    // Takes back what allocate() gave, on any thread; nullptr is ignored.
    static void deallocate(void* memory) noexcept;
};

} // namespace platform
