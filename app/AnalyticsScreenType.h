#pragma once

namespace analytics {
namespace screen {

// The analytics screen kinds the shell reports; NONE has no name in the screen table.
enum Type : int {
    POPUP_VIDEO_AD_ERROR = 26,
    TITLE = 35,
    NONE = 36,
};

} // namespace screen
} // namespace analytics
