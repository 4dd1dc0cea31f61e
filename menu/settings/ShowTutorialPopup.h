#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

class RoundButton;

// The popup that offers a stage's hint, with the buttons NO and YES. The NO button, the
// close button and the back key answer NO; every answer closes the popup first.
class ShowTutorialPopup : public ClosablePopup {
public:
    enum Choice : int { YES = 0, NO = 1 };
    using ChoiceCallback = std::function<void(Choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr int SCREEN_TYPE = 24;

    static ShowTutorialPopup* create(const ChoiceCallback& callback);
    ~ShowTutorialPopup() override = default;

    Popup::Type getType() const override { return Popup::SHOW_TUTORIAL; }
    analytics::screen::Type getScreenType() const override { return static_cast<analytics::screen::Type>(SCREEN_TYPE); }
    // The sender's tag is the answer; no sender (the back key) answers NO.
    void onTouchButton(platform::Ref* sender) override;
    // Closes the popup and reports the answer, once.
    void answer(Choice choice);

    RoundButton* getNoButton() const { return _noButton; }
    RoundButton* getYesButton() const { return _yesButton; }

private:
    ShowTutorialPopup() = default;
    bool initWithCallback(const ChoiceCallback& callback);
    RoundButton* createButton(const char* key, const platform::Color3B& frameColor, Choice choice, float x);

    ChoiceCallback _choiceCallback;
    RoundButton* _noButton = nullptr;
    RoundButton* _yesButton = nullptr;
};
