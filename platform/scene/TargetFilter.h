#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// Counts the targets a table holds by a hash of their address, so that most lookups of
// targets it does not hold are answered without touching the table. The owner adds and
// removes each target exactly when the table gains and loses it.
class TargetFilter {
public:
    void add(const void* target)
    {
        std::uint8_t& count = _counts[slot(target)];
        if (count != STUCK) {
            ++count;
        }
    }
    void remove(const void* target)
    {
        std::uint8_t& count = _counts[slot(target)];
        if (count != STUCK) {
            --count;
        }
    }
    // False when the table certainly does not hold the target.
    bool mayHold(const void* target) const { return _counts[slot(target)] != 0; }

private:
    static constexpr std::size_t SLOT_BITS = 10;
    // Byte counts keep the table within a few cache lines; a slot that fills up stays
    // full, and answers "may hold" from then on.
    static constexpr std::uint8_t STUCK = 255;

    static std::size_t slot(const void* target)
    {
        // Fibonacci hashing: the top bits of the product mix all of the address.
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target));
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> (64 - SLOT_BITS));
    }

    std::array<std::uint8_t, std::size_t {1} << SLOT_BITS> _counts {};
};

} // namespace platform
