#pragma once

#include "app/ClosablePopup.h"
#include "craft/service/RemoteStageInformation.h"
#include "ui/ToggleButton.h"

#include <functional>

// The board of one user-made stage with its like and favourite toggles and the
// buttons to play, share, report it or see its builder. Every button reports a choice;
// the close button and the back key report CLOSE.
class CraftStageDetailPopup : public ClosablePopup {
public:
    enum Type : int {
        BEFORE_PLAY = 0,
        AFTER_PLAY = 1,
    };
    enum Choice : int {
        LIKE = 0,
        FAVORITE = 1,
        CLOSE = 3,
        PLAY = 4,
        SHARE = 5,
        REPORT = 6,
        BUILDER = 7,
    };
    using ChoiceCallback = std::function<void(CraftStageDetailPopup* popup, const stage::remote::Information& stage,
                                              Choice choice, toggle::state state)>;
    static constexpr float CARD_WIDTH = 920.0f;
    static constexpr float CARD_HEIGHT = 560.0f;

    static CraftStageDetailPopup* create(Type type, const stage::remote::Information& stage,
                                         const ChoiceCallback& callback);

    Popup::Type getType() const override
    {
        return _type == BEFORE_PLAY ? Popup::CRAFT_STAGE_DETAIL_BEGIN : Popup::CRAFT_STAGE_DETAIL_END;
    }
    const stage::remote::Information& getStage() const { return _stage; }
    bool hasReported() const { return _reported; }
    void setReported() { _reported = true; }

    void choose(Choice choice, toggle::state state = toggle::FIRST);
    void onTouchButton(platform::Ref* sender) override;

private:
    CraftStageDetailPopup() = default;
    bool initWithStage(Type type, const stage::remote::Information& stage, const ChoiceCallback& callback);

    Type _type = BEFORE_PLAY;
    stage::remote::Information _stage;
    ChoiceCallback _onChoice;
    bool _reported = false;
};
