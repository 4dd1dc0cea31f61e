#pragma once

namespace craft {
namespace source {

// Where a user-stage play was started from.
enum Type : int {
    STAGE_SELECT = 0,
    TEST_PLAY = 1,
    STAGE_LINK = 2,
    NONE = 3,
};

} // namespace source
} // namespace craft
