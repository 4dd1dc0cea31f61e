#pragma once

namespace zf {
namespace core {
namespace Social {

// A share target.
enum Type : int {
    USER_SELECT = 1, // the platform's chooser of any application that takes a share
    FACEBOOK = 2,
    TWITTER = 3,
    LINE = 4,
    SINA_WEIBO = 5,
    GOOGLE_PLUS = 6,
};

// What a share reports. The share requests only report HANDED_OVER: the player is back in
// the game, whether or not anything was posted.
enum ShareResult : int {
    HANDED_OVER = 0,
    CANCELLED = 1,
    FAILED = 2,
};

} // namespace Social
} // namespace core
} // namespace zf
