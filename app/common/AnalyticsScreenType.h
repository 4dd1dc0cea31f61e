/*
 * Numbers the screens and popups for analytics and declares the lookup that turns a number into
 * its name.
 */
#pragma once

#include <string>

namespace analytics {
namespace screen {

// The screens and popups the game reports; 7, 10, 31 and NONE have no name.
enum Type : int {
    CRAFT_EDITOR = 0,
    CRAFT_STAGE = 1,
    FESTIVAL_STAGE = 2,
    STAGE_SELECT_BY_FESTIVAL = 3,
    POPUP_CRAFT_REMOVE_CONFIRM = 4,
    POPUP_CRAFT_STAGE_DETAIL = 5,
    POPUP_FESTIVAL_PROFILE = 6,
    POPUP_MENU = 8,
    POPUP_NOTIFICATION_CONFIRM = 9,
    POPUP_PEN_HINT = 11,
    POPUP_PEN_TRIAL = 12,
    POPUP_PRESENT = 13,
    // The count goes from 13 to 15: 14 has no enumerator and no row in the name table, so it reads
    // as empty too.
    POPUP_REVIEW = 15,
    POPUP_PEN = 16,
    POPUP_SETTINGS = 17,
    POPUP_SHARE_PLINKORA = 18,
    POPUP_SHARE_CLEAR_STAGE = 19,
    POPUP_SHARE_CLEAR_CRAFT_STAGE = 20,
    POPUP_SHARE_PEN_GET = 21,
    POPUP_SHARE_STAGES = 22,
    POPUP_SHARE_STARTING_PLINKORA = 23,
    POPUP_SHOW_TUTORIAL = 24,
    POPUP_UNLOCK_PEN = 25,
    POPUP_VIDEO_AD_ERROR = 26,
    STAGE = 27,
    STAGE_SELECT = 28,
    STAGE_SELECT_BY_PICKUP = 29,
    STAGE_SELECT_BY_HOT = 30,
    STAGE_SELECT_BY_NEW = 32,
    STAGE_SELECT_BY_FAVORITE = 33,
    STAGE_SELECT_BY_MY_STAGE = 34,
    TITLE = 35,
    // An ordinary value that can be passed to toString, which returns the empty text for it.
    NONE = 36,
};

std::string toString(Type type);

} // namespace screen
} // namespace analytics
