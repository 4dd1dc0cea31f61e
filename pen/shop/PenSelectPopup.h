#pragma once

#include "app/popup/ClosablePopup.h"

class FixedCoinBox;
class PenSelector;
class TutorialMask;

// The pen shop: the carousel of pen categories with a coin counter in the corner. In
// tutorial mode a mask points at the buttons under the carousel, which is held on
// category 4, and neither the close button nor the back key closes the shop.
class PenSelectPopup : public ClosablePopup {
public:
    static constexpr float COIN_BOX_MARGIN = 30.0f;
    static constexpr int MASK_Z_ORDER = 1000;
    static constexpr float CURSOR_SHIFT_X = 100.0f;
    static constexpr float CURSOR_Y = 80.0f;
    static constexpr float CURSOR_SCALE = 0.8f;

    static PenSelectPopup* create(const Callback& callback);
    ~PenSelectPopup() override;

    void setTutorial(bool enabled) { tutorial = enabled; }
    bool isTutorial() const { return tutorial; }
    void removeTutorialMask();
    // Leaves tutorial mode: no mask, the close button and the back key work again.
    void endTutorial();
    void updateCoinNum(int before, int after);

    // Ignored in tutorial mode.
    void onTouchButton(platform::Ref* sender) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    Type getType() const override { return PEN_SELECT; }
    analytics::screen::Type getScreenType() const override;

    PenSelector* getSelector() const { return selector; }
    FixedCoinBox* getCoinBox() const { return coinBox; }
    TutorialMask* getTutorialMask() const { return tutorialMask; }

private:
    PenSelectPopup() = default;
    bool initWithCallback(const Callback& callback);

    FixedCoinBox* coinBox = nullptr;
    bool tutorial = false;
    TutorialMask* tutorialMask = nullptr;
    PenSelector* selector = nullptr;
};
