#pragma once

#include "festival/data/FestivalCondition.h"

// Met while the player is signed in to the game platform.
class FestivalGamePlatformCondition : public FestivalCondition {
public:
    static FestivalGamePlatformCondition* create(const rapidjson::Value& json);

    bool isSatisfied() const override;

private:
    FestivalGamePlatformCondition() = default;
};
