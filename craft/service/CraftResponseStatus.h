#pragma once

namespace craft {
namespace response {

// The answer to a like or favourite request.
enum Status : int {
    DONE = 0,
    ERROR = 1,
    // The stage was removed from the service.
    NOT_EXIST = 2,
};

} // namespace response
} // namespace craft
