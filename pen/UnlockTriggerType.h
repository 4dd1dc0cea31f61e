#pragma once

namespace pen {

// The milestones that make special pen categories available.
enum UnlockTriggerType : int {
    OWN_MORE_THAN_6 = 0,
    SHARE_10 = 1,
    WATCH_VIDEO_10 = 2,
    PLAY_ONE_STAGE_100 = 3,
    CLEAR_IN_THE_AIR_5 = 4,
    OWN_TRIO = 5,
    NEVER = 6,
    OWN_MORE_THAN_14 = 7,
    WATCH_VIDEO_AFTER_200 = 8,
    CLEAR_3_IN_A_ROW_AFTER_200 = 9,
    SHARE_5_IN_A_DAY_AFTER_200 = 10,
};

} // namespace pen
