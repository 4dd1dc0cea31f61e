#pragma once

#include "app/ClosablePopup.h"
#include "platform/base/Size.h"

#include <functional>

// A closable popup whose buttons report a choice to the opener, who closes it. The
// close button and the back key report the cancel choice.
template <typename Self, typename Choice, Choice CANCEL>
class ChoicePopup : public ClosablePopup {
public:
    using ChoiceCallback = std::function<void(Self* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    void choose(Choice choice)
    {
        if (_onChoice) {
            _onChoice(static_cast<Self*>(this), choice);
        }
    }

    void onTouchButton(platform::Ref*) override { choose(CANCEL); }

protected:
    ChoicePopup() = default;

    bool initWithChoice(const ChoiceCallback& onChoice)
    {
        if (!ClosablePopup::init(nullptr, platform::Size(CARD_WIDTH, CARD_HEIGHT))) {
            return false;
        }
        _onChoice = onChoice;
        return true;
    }

private:
    ChoiceCallback _onChoice;
};
