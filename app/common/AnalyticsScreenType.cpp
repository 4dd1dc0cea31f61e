/*
 * Gives the reported name of a screen or popup by looking its enum value up in one fixed table.
 */
#include "app/common/AnalyticsScreenType.h"

#include <map>

std::string analytics::screen::toString(Type type)
{
    // Built once, on the first call. The texts of CRAFT_STAGE, FESTIVAL_STAGE and STAGE end in an
    // underscore and are returned just so; nothing is appended here. A new enumerator needs a row
    // as well, since the compiler does not report a missing one.
    static const std::map<Type, std::string> table = {
        {CRAFT_EDITOR, "Craft Editor"},
        {CRAFT_STAGE, "Craft Stage_"},
        {FESTIVAL_STAGE, "Festival Stage_"},
        {STAGE_SELECT_BY_FESTIVAL, "Stage Select by Festival"},
        {POPUP_CRAFT_REMOVE_CONFIRM, "Popup Craft Remove Confirm"},
        {POPUP_CRAFT_STAGE_DETAIL, "Popup Craft Stage Detail"},
        {POPUP_FESTIVAL_PROFILE, "Popup Festival Profile"},
        {POPUP_MENU, "Popup Menu"},
        {POPUP_NOTIFICATION_CONFIRM, "Popup Notification Confirm"},
        {POPUP_PEN_HINT, "Popup Pen Hint"},
        {POPUP_PEN_TRIAL, "Popup Pen Trial"},
        {POPUP_PRESENT, "Popup Present"},
        {POPUP_REVIEW, "Popup Review"},
        {POPUP_PEN, "Popup Pen"},
        {POPUP_SETTINGS, "Popup Settings"},
        {POPUP_SHARE_PLINKORA, "Popup Share Plinkora"},
        {POPUP_SHARE_CLEAR_STAGE, "Popup Share Clear Stage"},
        {POPUP_SHARE_CLEAR_CRAFT_STAGE, "Popup Share Clear Craft Stage"},
        {POPUP_SHARE_PEN_GET, "Popup Share Pen Get"},
        {POPUP_SHARE_STAGES, "Popup Share Stages"},
        {POPUP_SHARE_STARTING_PLINKORA, "Popup Share Starting Plinkora"},
        {POPUP_SHOW_TUTORIAL, "Popup Show Tutorial"},
        {POPUP_UNLOCK_PEN, "Popup Unlock Pen"},
        {POPUP_VIDEO_AD_ERROR, "Popup Video Ad Error"},
        {STAGE, "Stage_"},
        {STAGE_SELECT, "Stage Select"},
        {STAGE_SELECT_BY_PICKUP, "Stage Select by Pickup"},
        {STAGE_SELECT_BY_HOT, "Stage Select by Hot"},
        {STAGE_SELECT_BY_NEW, "Stage Select by New"},
        {STAGE_SELECT_BY_FAVORITE, "Stage Select by Favorite"},
        {STAGE_SELECT_BY_MY_STAGE, "Stage Select by My Stage"},
        {TITLE, "Title"},
    };
    // A value without a row, such as NONE, ends up at end() and gives the empty text, so a caller
    // that must tell such screens apart has to test for emptiness.
    const auto found = table.find(type);
    return found != table.end() ? found->second : std::string();
}
