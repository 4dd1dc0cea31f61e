#pragma once

#include "ui/LevelCard.h"

// The card of a popular builder's stage: the builder's rank on a board in the top-left
// corner, the builder's picture with the country flag at the bottom-right.
class TopBuilderLevelCard : public LevelCard {
public:
    // Picture margin inside the card's bottom-right edges in the 12-card layout, and the
    // overhang beyond them in the 6-card layout.
    static constexpr float TALL_PICTURE_MARGIN = 5.0f;
    static constexpr float SHORT_PICTURE_MARGIN = -12.0f;
    static constexpr float FLAG_SCALE = 0.7f;

    // rank is 1-based; tall is the stage table's 12-cards-per-cell flag.
    static TopBuilderLevelCard* create(StageData* data, int rank, bool tall, Type type);
    ~TopBuilderLevelCard() override = default;

protected:
    TopBuilderLevelCard() = default;
    bool initWithRank(StageData* data, int rank, bool tall, Type type);
};
