#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// The addresses of the targets a table holds, as bits that answer "certainly not held"
// without a lookup. An address stays marked until the filter is cleared, so it may
// answer "maybe" for targets that are gone; the owner clears it and marks its current
// targets again after dropping some.
class TargetFilter {
public:
    void mark(const void* target) { _words[slot(target) / WORD_BITS] |= bitOf(target); }
    bool mayHold(const void* target) const { return (_words[slot(target) / WORD_BITS] & bitOf(target)) != 0; }
    void clear() { _words.fill(0); }

private:
    static constexpr std::size_t SLOT_BITS = 11;
    static constexpr std::size_t WORD_BITS = 64;

    static std::size_t slot(const void* target)
    {
        // Fibonacci hashing: the top bits of the product mix all of the address.
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target));
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - SLOT_BITS));
    }
    static std::uint64_t bitOf(const void* target) { return std::uint64_t{1} << (slot(target) % WORD_BITS); }

    std::array<std::uint64_t, (std::size_t{1} << SLOT_BITS) / WORD_BITS> _words{};
};

} // namespace platform
