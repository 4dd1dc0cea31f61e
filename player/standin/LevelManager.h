#pragma once

#include "app/standin/StageInformation.h"

// The story progress, with the least the player data and the pen unlocks need until
// the story stages are built.
class LevelManager {
public:
    static LevelManager* getInstance();

    // Cleared story stages over all areas, as the player data marks them.
    int countClearedStage() const;
    // No stage is selected yet: the default stage information.
    stage::Information getCurrentStageInformation() const { return {}; }

private:
    LevelManager() = default;
};
