/*
 * Expands a seed into four 64-bit state words and draws bounded integers from them, each draw
 * moving the words down one place and mixing a new last one.
 */
#include "core/RandEngine.h"

#include <ctime>

namespace zf {
namespace core {

RandEngine RandEngine::SharedEngine;

RandEngine::RandEngine()
{
    auto seconds = static_cast<std::int32_t>(std::time(nullptr));
    seed(static_cast<unsigned long long>(static_cast<std::int64_t>(seconds)));
}

void RandEngine::seed(unsigned long long value)
{
    // Zero is replaced, so seed(0) and seed(243) start the same sequence.
    std::uint64_t s = value == 0 ? 243u : value;
    s *= 1321853243u;
    _x0 = 1812433253u * (s ^ (s >> 30));
    _x1 = 1812433253u * (_x0 ^ (_x0 >> 30)) + 1;
    _x2 = 1812433253u * (_x1 ^ (_x1 >> 30)) + 2;
    _x3 = 1812433253u * (_x2 ^ (_x2 >> 30)) + 3;
}

int RandEngine::rand(int min, int max)
{
    std::uint64_t t = _x0 ^ (_x0 << 11);
    _x0 = _x1;
    _x1 = _x2;
    _x2 = _x3;
    _x3 = _x3 ^ (_x3 >> 19) ^ t ^ (t >> 8);
    // An empty or negative range gives min rather than dividing by zero.
    std::int64_t range = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min) + 1;
    if (range <= 0) {
        return min;
    }
    // With min 1 and max 6 the range is 6, so a word of 20 gives offset 2 and the result 3.
    auto offset = static_cast<std::int64_t>(_x3 % static_cast<std::uint64_t>(range));
    return static_cast<int>(min + offset);
}

} // namespace core
} // namespace zf
