#pragma once

#include "platform/base/Vector.h"
#include "select/StageIndex.h"
#include "select/StageTableCell.h"

#include <vector>

class FestivalLevelCard;
class FestivalStageData;

// One page of a festival table: the cards of up to a cell's worth of the pack's stages,
// each in the state the player has reached.
class FestivalTableViewCell : public StageTableCell {
public:
    static FestivalTableViewCell* create(const platform::Size& size);

    // Replaces the cards by those of the stages, in slot order.
    void createFestivalContent(const std::vector<FestivalStageData*>& stages, bool affordEnoughSpace);
    const platform::Vector<FestivalLevelCard*>& getFestivalCards() const { return _festivalCards; }
    FestivalLevelCard* getFestivalCard(const stage::Index& index) const;
    // The card under a point of this cell's space, or null.
    FestivalLevelCard* getTouchedFestivalCard(const platform::Vec2& point) const;
    // The cards shrink and fade away.
    void hideWithAnimation() override;

private:
    FestivalTableViewCell() = default;

    platform::Vector<FestivalLevelCard*> _festivalCards;
};
