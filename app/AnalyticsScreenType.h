#pragma once

namespace analytics {
namespace screen {

// The analytics screen kinds the shell reports; NONE has no name in the screen table.
enum Type : int {
    CRAFT_PLAY = 1,
    POPUP_CRAFT_REMOVE_CONFIRM = 4,
    POPUP_CRAFT_STAGE_DETAIL = 5,
    POPUP_SHARE_CLEAR_CRAFT_STAGE = 20,
    POPUP_VIDEO_AD_ERROR = 26,
    TITLE = 35,
    NONE = 36,
};

} // namespace screen
} // namespace analytics
