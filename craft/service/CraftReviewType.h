#pragma once

namespace craft {
namespace review {

// The review toggle that changed.
enum Type : int {
    FAVORITE = 0,
    LIKE = 1,
};

} // namespace review
} // namespace craft
