#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>

// Offers the editor tutorial; the opener's callback closes it. Its close button and the
// back key only close it.
class StartCraftTutorialPopup : public ClosablePopup {
public:
    enum Choice : int {
        Deny = 0,
        Allow = 1,
    };
    using ChoiceCallback = std::function<void(StartCraftTutorialPopup*, Choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    static StartCraftTutorialPopup* create(const ChoiceCallback& callback);

    Type getType() const override { return START_CRAFT_TUTORIAL; }
    void choose(Choice choice);

private:
    StartCraftTutorialPopup() = default;
    bool initWithChoice(const ChoiceCallback& callback);

    ChoiceCallback _onChoice;
};
