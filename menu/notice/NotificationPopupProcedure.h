#pragma once

// The consent flow the result scenes start once their menu has come in: the popup when
// its gate opens; OK enables notifications and registers push, then the reminders.
class NotificationPopupProcedure {
public:
    enum InvokerType : int {
        RESULT = 0,
    };

    NotificationPopupProcedure() = delete;

    static void process(InvokerType invoker);
    static bool canShow();
};
