#pragma once

// The hint steps of the editor tutorial.
namespace craft {
namespace tutorial {

enum Type : int {
    SELECT_TEMPLATE = 0,
    OPEN_SELECTOR = 1,
    TEST_PLAY = 2,
    UNUSED = 3,
    ADD_OBJECT = 4,
    MOVE_OBJECT = 5,
    NONE = 6,
};

} // namespace tutorial
} // namespace craft
