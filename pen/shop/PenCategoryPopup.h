#pragma once

#include "app/popup/ClosablePopup.h"

#include <vector>

class RoundButton;

namespace platform {
class Sprite;
}
class TutorialMask;

// Announces a pen category, unlocked or acquired: up to five of its pens pop in, and the
// select button opens the pen shop. Showing it makes the category available. For a
// player who owns fewer than two standard categories and can afford category 4 it leads
// into the shop's tutorial instead of being closable.
class PenCategoryPopup : public ClosablePopup {
public:
    enum class ActionType : int {
        UNLOCK = 0,
        ACQUIRE = 1,
    };
    static constexpr int MAX_THUMBNAILS = 5;
    static constexpr int TUTORIAL_CATEGORY = 4;
    static constexpr float BUTTON_BOTTOM = 30.0f;
    static constexpr float APPEAR_DELAY = 0.4f;
    static constexpr float APPEAR_STEP = 0.2f;
    static constexpr float APPEAR_TIME = 0.5f;
    static constexpr int MASK_Z_ORDER = 1000;

    // Null for an unknown action type or when the popup cannot be made. The callback
    // gets the sender after the close button has closed the popup.
    static PenCategoryPopup* create(ActionType actionType, int category, const Callback& callback);
    ~PenCategoryPopup() override;

    // The horizontal offset of thumbnail i of n, in thumbnail widths.
    static float thumbnailOffset(int i, int n);

    bool isTutorial() const;
    void onTouchGoButton(platform::Ref* sender);
    // Ignored while the tutorial shows.
    void onTouchButton(platform::Ref* sender) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    Type getType() const override { return PEN_CATEGORY; }

    ActionType getActionType() const { return _actionType; }
    int getCategory() const { return categoryIndex; }
    const std::vector<platform::Sprite*>& getThumbnails() const { return thumbnails; }
    TutorialMask* getTutorialMask() const { return tutorialMask; }
    RoundButton* getGoButton() const { return _goButton; }

private:
    PenCategoryPopup() = default;
    bool initWithCategory(ActionType actionType, int category, const Callback& callback);
    void removeTutorialMask();

    std::vector<platform::Sprite*> thumbnails;
    int categoryIndex = 0;
    TutorialMask* tutorialMask = nullptr;
    ActionType _actionType = ActionType::UNLOCK;
    bool _sheetLoaded = false;
    RoundButton* _goButton = nullptr;
};
