/*
 * Lets standard containers draw their storage from SmallObjectAllocator, turning its null result
 * into the exception they expect. It holds no state, so instances for different element types are
 * interchangeable.
 */
#pragma once

#include "platform/base/SmallObjectAllocator.h"

#include <cstddef>
#include <limits>
#include <new>

namespace platform {

// Standard allocator over SmallObjectAllocator, for the containers engine objects hold.
template <typename T>
class PooledAllocator {
public:
    static_assert(alignof(T) <= SmallObjectAllocator::GRANULE, "blocks are aligned to GRANULE bytes only");
    using value_type = T;

    PooledAllocator() noexcept = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        // Without this check the product could wrap: with 8-byte elements and a 64-bit size_t, a
        // count of 2^61 would ask for 0 bytes.
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        void* memory = SmallObjectAllocator::allocate(count * sizeof(T));
        if (memory == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { SmallObjectAllocator::deallocate(memory); }

    template <typename U>
    bool operator==(const PooledAllocator<U>&) const noexcept
    {
        // Memory from one instance may be freed through another, so containers can hand over their
        // storage when moved or swapped.
        return true;
    }
    template <typename U>
    bool operator!=(const PooledAllocator<U>&) const noexcept
    {
        return false;
    }
};

} // namespace platform
