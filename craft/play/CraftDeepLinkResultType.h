#pragma once

namespace craft {
namespace deep_link {
namespace result {

// The outcome of opening a user-made stage by its id.
enum Type : int {
    SUCCESS = 0,
    YET_BEGINNER = 1,
    NETWORK_ERROR = 2,
    BAD_STAGE_ID = 3,
};

} // namespace result
} // namespace deep_link
} // namespace craft
