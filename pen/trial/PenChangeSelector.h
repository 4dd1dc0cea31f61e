#pragma once

#include "pen/shop/PenSelector.h"

class PenChangePopup;

// The pen change's carousel: the owned categories, opening on the player's pen, with the
// change button and, for a category of several pens, the palette under them.
class PenChangeSelector : public PenSelector {
public:
    // Null when a part cannot be made. The popup is not retained.
    static PenChangeSelector* create(PenChangePopup* popup, int category, const std::vector<Category>& categories);

    void onTouchUseButton(platform::Ref* sender) override;
    void makeCell(platform::TableViewCell* cell, int index) override;
    void updateMenu() override;
    void onEnterTransitionDidFinish() override;

private:
    PenChangeSelector() = default;
    bool initWithCategories(PenChangePopup* popup, int category, const std::vector<Category>& list);

    PenChangePopup* changePopup = nullptr;
};
