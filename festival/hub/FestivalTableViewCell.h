#pragma once

#include "select/table/StageTableCell.h"

class FestivalPackData;

// One page of a festival table: the cards of up to 6 or 12 of the pack's stages, each in
// the state the festival manager gives it.
class FestivalTableViewCell : public StageTableCell {
public:
    static FestivalTableViewCell* create(const platform::Size& size);

    // Replaces the cards by those of the page's stages; a page beyond the stages stays empty.
    void createContent(FestivalPackData* pack, int page, bool affordEnoughSpace);
    // All cards shrink to 170 wide into the page's lower-right corner.
    void hideWithAnimation() override;

private:
    FestivalTableViewCell() = default;
    bool initWithCellSize(const platform::Size& size);
};
