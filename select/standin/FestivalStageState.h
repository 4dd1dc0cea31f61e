#pragma once

namespace festival {
namespace stage {

// How far the player is with one stage of a festival pack.
enum State : int {
    CLEARED = 0,
    UNLOCKED = 1,
    LOCKED = 2,
};

} // namespace stage
} // namespace festival
