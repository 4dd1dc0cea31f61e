#pragma once

#include "game/scene/result/ResultCard.h"

// Shows the builder of the user stage: the profile picture with an information mark,
// and the builder's flag and name under a small title.
class ResultCardBuilder : public ResultCard {
public:
    static constexpr int ICON_OVERLAP = 20;
    static constexpr float INFO_MARK_SCALE = 0.7f;
    static constexpr float TITLE_FONT_SIZE = 22.0f;
    static constexpr float NAME_FONT_SIZE = 32.0f;

    static ResultCardBuilder* create(StageData* stageData);

protected:
    platform::Node* getIcon() const override;
    platform::Node* getContents() const override;

private:
    ResultCardBuilder() = default;
};
