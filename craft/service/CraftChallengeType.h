#pragma once

namespace craft {
namespace challenge {

// The areas of the level folder; also the "difficulty_type" of their stage requests.
enum Type : int {
    MANIAC = 1,
    VERY_HARD = 2,
    HARD = 3,
    NORMAL = 4,
    EASY = 5,
};

} // namespace challenge
} // namespace craft
