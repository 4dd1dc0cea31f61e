#pragma once

#include "app/popup/ClosablePopup.h"
#include "craft/service/CraftReviewType.h"
#include "game/scene/StageData.h"
#include "ui/menu/ToggleButton.h"

#include <functional>
#include <string>

class CraftReviewBoard;
class LevelCard;
class RoundButton;
namespace platform {
class Sprite;
}

// The detail card of one user-made stage: clear rate and counts, the builder, the like
// and favourite toggles with a report button, and a row of buttons. Every touch is
// reported to the owner, who acts on it; after CLOSE its close button stops answering.
class CraftStageDetailPopup : public ClosablePopup {
public:
    enum Type : int {
        BEGIN = 0,
        END = 1,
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
    static constexpr float CARD_HEIGHT = 500.0f;
    static constexpr int NAME_LENGTH = 12;
    // The state reported with a button rather than a toggle.
    static constexpr toggle::state BUTTON_STATE = static_cast<toggle::state>(2);

    // The begin or end variant; null for another type.
    static CraftStageDetailPopup* create(Type type, const stage::remote::Information& stage,
                                         const ChoiceCallback& callback);

    ~CraftStageDetailPopup() override;

    std::string getLocalizeKeyPrefix() const override { return "CRAFT_STAGE_DETAIL_POPUP_"; }
    analytics::screen::Type getScreenType() const override { return analytics::screen::POPUP_CRAFT_STAGE_DETAIL; }
    void onTouchButton(platform::Ref* sender) override;

    bool isBanReported() const { return _reported; }
    // Remembers the report and turns the report icon red.
    void setDidReported();
    void onReviewStateChanged(craft::review::Type type, toggle::state state);

    const stage::remote::Information& getStage() const { return _stage; }
    LevelCard* getStageCard() const { return _stageCard; }
    platform::Label* getRateLabel() const { return _rateLabel; }
    platform::Label* getCountsLabel() const { return _countsLabel; }
    platform::Label* getNameLabel() const { return _nameLabel; }
    platform::Node* getPictureMenu() const { return _pictureMenu; }
    platform::MenuItem* getBuilderButton() const { return _builderButton; }
    // Null when the player was signed out at creation.
    CraftReviewBoard* getReviewBoard() const { return _reviewBoard; }
    // Null for a signed-out player and for the builder.
    platform::MenuItem* getReportButton() const { return _reportButton; }
    platform::Sprite* getReportIcon() const { return _reportIcon; }
    RoundButton* getShareButton() const { return _shareButton; }
    // Null in the end variant.
    RoundButton* getPlayButton() const { return _playButton; }

protected:
    CraftStageDetailPopup();

    virtual bool initWithStage(const stage::remote::Information& stage, const ChoiceCallback& callback);
    // Adds the row of buttons of the given choices, the first one filled with its colour.
    bool addButtonRow(const std::vector<std::pair<Choice, platform::Color3B>>& buttons);

private:
    void report(Choice choice, toggle::state state);
    bool addStats();
    bool addBuilder();
    bool addReviewBoard();

    stage::remote::Information _stage;
    ChoiceCallback _onChoice;
    bool _reported = false;
    platform::Sprite* _reportIcon = nullptr;
    LevelCard* _stageCard = nullptr;
    platform::Label* _rateLabel = nullptr;
    platform::Label* _countsLabel = nullptr;
    platform::Label* _nameLabel = nullptr;
    platform::Node* _pictureMenu = nullptr;
    platform::MenuItem* _builderButton = nullptr;
    CraftReviewBoard* _reviewBoard = nullptr;
    platform::MenuItem* _reportButton = nullptr;
    RoundButton* _shareButton = nullptr;
    RoundButton* _playButton = nullptr;
};
