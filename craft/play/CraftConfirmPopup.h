#pragma once

#include "app/popup/ClosablePopup.h"

#include <functional>
#include <string>

class RoundButton;
class StageImageNode;

// A yes-or-no question shown under a small picture of a user-made stage. DENY, ALLOW
// and the back key only report; the opener closes the popup.
class CraftConfirmPopup : public ClosablePopup {
public:
    enum Choice : int {
        DENY = 0,
        ALLOW = 1,
    };
    using ChoiceCallback = std::function<void(CraftConfirmPopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;

    ~CraftConfirmPopup() override = 0;

    // Reports DENY; never closes the popup itself.
    void onAndroidBackKeyTouched() override;

    // Null when the stage JSON builds no stage.
    StageImageNode* getStageImage() const { return stageImage; }
    RoundButton* getDenyButton() const { return denyButton; }
    RoundButton* getAllowButton() const { return allowButton; }

protected:
    CraftConfirmPopup() = default;

    using ClosablePopup::init;
    bool init(const std::string& stageJson, const ChoiceCallback& choiceCallback);

    void report(Choice choice);
    void removeCloseButton();
    // Centres the picture below the title, the margin under it.
    void movePictureBelowTitle(float margin);
    // The failed-request layout: no close button, the picture under the title with a
    // caution mark, and the key's description below it.
    void applyRetryLayout(const std::string& descriptionKey);

    StageImageNode* stageImage = nullptr;
    RoundButton* denyButton = nullptr;
    RoundButton* allowButton = nullptr;

private:
    ChoiceCallback _onChoice;
};
