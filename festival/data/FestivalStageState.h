#pragma once

namespace festival {
namespace stage {

// How far the player is with one stage of a festival pack.
enum State : int {
    CLEARED = 0,
    UNLOCKED = 1,
    LOCKED = 2,
};

// How a festival play ended.
enum ClearState : int {
    FAILED = 0,
    CLEARED_AGAIN = 1,
    FIRST_CLEAR = 2,
    NOT_FINISHED = 3,
};

} // namespace stage
} // namespace festival
