#pragma once

#include "app/popup/ClosablePopup.h"
#include "pen/Category.h"
#include "pen/Pen.h"

#include <functional>
#include <vector>

class PenTrialSelector;

// The offer to try a pen of a category the player does not own for three plays. It ends
// with the pen to try, or, closed, with the player's own pen.
class PenTrialPopup : public ClosablePopup {
public:
    enum Choice : int {
        // The pen reported is the player's own: the popup was closed.
        KEEP = 0,
        // Another pen was chosen to try.
        TRY = 1,
    };
    using PenCallback = std::function<void(PenTrialPopup* popup, const Pen& pen)>;

    // Null when there is no category or the popup cannot be made.
    static PenTrialPopup* create(const std::vector<Category>& categories, int penIndex, const PenCallback& penCallback);

    // Reports the player's own pen, then closes.
    void onTouchButton(platform::Ref* sender) override;
    Type getType() const override { return PEN_TRIAL; }
    analytics::screen::Type getScreenType() const override;

    const PenCallback& getPenCallback() const { return penCallback; }
    PenTrialSelector* getSelector() const { return selector; }

private:
    PenTrialPopup() = default;
    bool initWithCategories(const std::vector<Category>& categories, int penIndex, const PenCallback& callback);

    int currentPenIndex = 0;
    PenCallback penCallback;
    PenTrialSelector* selector = nullptr;
};
