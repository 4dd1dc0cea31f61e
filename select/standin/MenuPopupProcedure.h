#pragma once

// Opens the home menu popup.
class MenuPopupProcedure {
public:
    enum InvokerType : int {
        HOME_MENU = 0,
    };

    MenuPopupProcedure() = delete;

    // On the running scene.
    static void process(InvokerType invoker);
};
