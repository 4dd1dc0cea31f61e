#pragma once

#include "platform/base/PooledAllocator.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

namespace platform {

// A growable array of trivially copyable elements whose first N elements live inside the
// object itself, so a short array costs no heap block. Past N it moves to a block of the
// small-object allocator (the heap past its largest class) and grows by doubling.
template <typename T, std::size_t N>
class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "elements are moved by copying their bytes and never destroyed");
    static_assert(N > 0, "an inline vector holds at least one element in place");
    static_assert(alignof(T) <= SmallObjectAllocator::GRANULE, "outside blocks are aligned to the allocator's granule");

public:
    InlineVector() = default;
    InlineVector(const InlineVector&) = delete;
    InlineVector& operator=(const InlineVector&) = delete;
    InlineVector(InlineVector&& other) noexcept { takeFrom(other); }
    InlineVector& operator=(InlineVector&& other) noexcept
    {
        if (this != &other) {
            reset();
            takeFrom(other);
        }
        return *this;
    }
    ~InlineVector() { reset(); }

    std::size_t size() const { return _size; }
    std::size_t capacity() const { return _capacity; }
    bool empty() const { return _size == 0; }
    bool isInline() const { return _data == inlineData(); }
    T* data() { return _data; }
    const T* data() const { return _data; }
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }

    // Adds count elements at the end, left for the caller to set, and returns the first.
    T* append(std::size_t count)
    {
        reserveFor(count);
        T* first = _data + _size;
        _size += count;
        return first;
    }

private:
    void reserveFor(std::size_t added)
    {
        const std::size_t needed = _size + added;
        if (needed <= _capacity) {
            return;
        }
        const std::size_t capacity = std::max(needed, 2 * _capacity);
        T* grown = PooledAllocator<T>().allocate(capacity);
        std::memcpy(static_cast<void*>(grown), static_cast<const void*>(_data), _size * sizeof(T));
        const std::size_t size = _size;
        reset();
        _data = grown;
        _size = size;
        _capacity = capacity;
    }

    // Frees the outside block, if any: empty and inline again.
    void reset()
    {
        if (!isInline()) {
            PooledAllocator<T>().deallocate(_data, _capacity);
        }
        _data = inlineData();
        _size = 0;
        _capacity = N;
    }

    // Leaves other empty and inline.
    void takeFrom(InlineVector& other)
    {
        if (other.isInline()) {
            _data = inlineData();
            _capacity = N;
            std::memcpy(static_cast<void*>(_data), static_cast<const void*>(other._data), other._size * sizeof(T));
        } else {
            _data = other._data;
            _capacity = other._capacity;
            other._data = other.inlineData();
        }
        _size = other._size;
        other._size = 0;
        other._capacity = N;
    }

    T* inlineData() { return reinterpret_cast<T*>(_inline); }
    const T* inlineData() const { return reinterpret_cast<const T*>(_inline); }

    alignas(T) unsigned char _inline[N * sizeof(T)];
    T* _data = inlineData();
    std::size_t _size = 0;
    std::size_t _capacity = N;
};

} // namespace platform
