#pragma once

namespace craft {
namespace term {

// The "term_type" of a stage list request: a hot area's time window, or ALL for the other lists.
enum Type : int {
    ALL = 0,
    ONE_MONTH = 1,
    ONE_WEEK = 2,
    THREE_DAYS = 3,
    ONE_DAY = 4,
};

} // namespace term
} // namespace craft
