#pragma once

#include "app/popup/ClosablePopup.h"
#include "pen/Category.h"
#include "pen/Pen.h"

#include <functional>
#include <vector>

class PenChangeSelector;

// Changes the pen before a test play: a carousel of the given categories. It ends with
// the chosen pen, or, closed, with the pen the player had.
class PenChangePopup : public ClosablePopup {
public:
    using PenCallback = std::function<void(const Pen& pen)>;

    static PenChangePopup* create(int penIndex, const std::vector<Category>& categories,
                                  const PenCallback& penCallback);

    // Closes, then reports the pen the player had.
    void onTouchButton(platform::Ref* sender) override;
    Type getType() const override { return PEN_CHANGE; }
    analytics::screen::Type getScreenType() const override;

    const PenCallback& getPenCallback() const { return penCallback; }
    PenChangeSelector* getSelector() const { return selector; }

private:
    PenChangePopup() = default;
    bool initWithCategories(int penIndex, const std::vector<Category>& categories, const PenCallback& callback);

    int currentPenIndex = 0;
    PenCallback penCallback;
    PenChangeSelector* selector = nullptr;
};
