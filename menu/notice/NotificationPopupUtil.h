#pragma once

#include "menu/notice/NotificationConfirmPopup.h"

// The consent popup's gate: not on the default target platform, not once consented, after
// three cleared story stages, three showings at most, a day apart at least.
class NotificationPopupUtil {
public:
    static constexpr int MIN_CLEARED_STAGES = 3;
    static constexpr int MAX_SHOWN_COUNT = 3;
    static constexpr double INTERVAL_SECONDS = 86400.0;
    // The target platform the game asks for no consent on.
    static constexpr int SILENT_PLATFORM = 3;

    NotificationPopupUtil() = delete;

    static bool canShowNotificationPopup();
    static void setNotificationPopupShown();
    // Records the showing only when the popup could be made; true when opened.
    static bool showNotificationPopup(const NotificationConfirmPopup::ChoiceCallback& callback);
    static bool showNotificationPopupIfNeeded(const NotificationConfirmPopup::ChoiceCallback& callback);
};
