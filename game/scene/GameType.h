#pragma once

namespace game {

// The play mode of a stage's play and result scenes.
enum Type : int {
    STORY = 0,
    USER = 1,
    FESTIVAL = 2,
    NONE = 3,
};

} // namespace game
