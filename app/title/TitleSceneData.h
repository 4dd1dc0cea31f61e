/*
 * Names the title's resources by overriding the two list getters of the shared scene data.
 */
#pragma once

#include "app/common/PlinkoraSceneData.h"

// The title's sheets and sound effects.
class TitleSceneData : public PlinkoraSceneData {
public:
    static TitleSceneData* create();

    std::vector<std::string> getSpriteFramesFiles() const override;
    std::vector<std::string> getSEFiles() const override;

private:
    TitleSceneData() = default;
};
