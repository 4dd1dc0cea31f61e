#pragma once

namespace craft {

// The outcome of a user-stage catalogue request.
enum ValidationResult : int {
    SUCCESS = 0,
    FAILURE = 1,
};

} // namespace craft
