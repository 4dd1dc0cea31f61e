#pragma once

#include "ui/menu/Button.h"

#include <functional>

// A button that can also report a long press of 0.2 s.
class RetryButton : public Button {
public:
    enum Choice : int {
        TAP = 0,
        LONG_PRESS = 1,
        LONG_PRESS_END = 2,
    };
    using ChoiceCallback = std::function<void(RetryButton* sender, Choice choice)>;

    static constexpr float LONG_PRESS_TIME = 0.2f;

    // Long press is off after creation.
    static RetryButton* create(platform::Node* face, const ChoiceCallback& callback);

    void setLongPressEnabled(bool on) { _longPressEnabled = on; }

    void selected() override;
    void unselected() override;

protected:
    bool initWithChoiceCallback(platform::Node* face, const ChoiceCallback& callback);

private:
    void report(Choice choice);
    void onActivated();

    ChoiceCallback _callback;
    bool _longPressEnabled = false;
    bool _longPressFired = false;
};
