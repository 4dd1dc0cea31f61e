#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zf {
namespace core {

// Xorshift generator over four 64-bit words; the game's one source of random numbers.
class RandEngine {
public:
    // Seeded from the calendar time in whole seconds.
    RandEngine();

    static RandEngine SharedEngine;

    void seed(unsigned long long value);
    // A value in [min, max]; callers pass max >= min. Every call advances the state.
    int rand(int min, int max);

    template <typename RandomIt>
    void shuffle(RandomIt first, RandomIt last)
    {
        auto n = std::distance(first, last);
        while (n > 1) {
            auto i = n - 1;
            auto j = rand(0, static_cast<int>(i));
            if (j != i) {
                std::swap(*(first + i), *(first + j));
            }
            --n;
        }
    }

private:
    std::uint64_t _x0 = 0;
    std::uint64_t _x1 = 0;
    std::uint64_t _x2 = 0;
    std::uint64_t _x3 = 0;
};

} // namespace core
} // namespace zf
