#pragma once

#include "core/Popup.h"

#include <functional>

// The popup that offers a stage's hint, with the answers YES and NO.
class ShowTutorialPopup : public zf::core::Popup {
public:
    enum Choice : int { YES = 0, NO = 1 };
    using Callback = std::function<void(Choice)>;

    static ShowTutorialPopup* create(const Callback& callback);
    ~ShowTutorialPopup() override = default;

    // Closes the popup and reports the answer, once.
    void answer(Choice choice);

private:
    ShowTutorialPopup() = default;
    bool initWithCallback(const Callback& callback);

    Callback _callback;
};
