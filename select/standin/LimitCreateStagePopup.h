/*
 * Declares a popup that keeps the selection mode it was created with and a callback for its three
 * actions. An action reaches the callback through act, which closes the popup first, so the
 * callback can open something else in its place.
 */
#pragma once

#include "select/LevelSelectMode.h"
#include "select/standin/SimplePopup.h"

#include <functional>

// Tells that no more own stages can be made. Its buttons close it and then report.
class LimitCreateStagePopup : public SimplePopup<Popup::LIMIT_CREATE_STAGE> {
public:
    enum ActionType : int {
        MAIN = 0,
        DELETE = 1,
        ARROW = 2,
    };
    using ActionCallback = std::function<void(ActionType action)>;
    static constexpr const char* PICTURE = "builder_limit.png";

    static LimitCreateStagePopup* create(LevelSelect::Mode mode, const ActionCallback& callback);

    LevelSelect::Mode getMode() const { return _mode; }
    void act(ActionType action);

private:
    LimitCreateStagePopup() = default;
    bool initWithMode(LevelSelect::Mode mode, const ActionCallback& callback);

    LevelSelect::Mode _mode = LevelSelect::STAGE_SELECT;
    // May be empty; act then only closes the popup.
    ActionCallback _onAction;
};
