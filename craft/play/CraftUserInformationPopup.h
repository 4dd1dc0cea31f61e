#pragma once

#include "app/popup/ClosablePopup.h"
#include "game/scene/StageData.h"

#include <functional>
#include <vector>

class LevelCard;
class RoundButton;

// A stage builder: the name in the title, up to six of the builder's stages, and SHOW,
// which only reports; the owner closes the popup.
class CraftUserInformationPopup : public ClosablePopup {
public:
    enum Choice : int {
        SHOW = 0,
    };
    using ChoiceCallback = std::function<void(CraftUserInformationPopup* popup, Choice choice)>;

    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr int SHOWN_STAGES = 6;

    // The stages are the first page of the catalogue's builder folder.
    static CraftUserInformationPopup* create(player::Information builder, const ChoiceCallback& callback);

    Popup::Type getType() const override { return Popup::CRAFT_USER_INFORMATION; }

    const std::vector<LevelCard*>& getStageCards() const { return _stageCards; }
    RoundButton* getShowButton() const { return _showButton; }

private:
    CraftUserInformationPopup() = default;
    bool initWithBuilder(const player::Information& builder, const ChoiceCallback& callback);

    std::vector<LevelCard*> _stageCards;
    RoundButton* _showButton = nullptr;
};
