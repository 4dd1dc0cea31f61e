#pragma once

namespace craft {
namespace hotarea {

// The areas of the hot folder, by time window.
enum Type : int {
    ONE_DAY = 1,
    THREE_DAYS = 2,
    ONE_WEEK = 3,
    ONE_MONTH = 4,
};

} // namespace hotarea
} // namespace craft
