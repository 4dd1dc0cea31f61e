#pragma once

#include "game/scene/result/ResultCard.h"
#include "platform/base/Color.h"

// Adds the user stage to the player's favourites or removes it: a yellow star and the
// removal text while it is a favourite, a grey star and the adding text otherwise.
class ResultCardFavorite : public ResultCard {
public:
    static const platform::Color3B ACTIVE_COLOR;

    static ResultCardFavorite* create(StageData* stageData);

    void setActivated(bool activated) override;

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardFavorite() = default;
    static const char* textKey(bool activated);
    static platform::Color3B iconColor(bool activated);
};
