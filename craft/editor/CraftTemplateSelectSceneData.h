#pragma once

#include "app/common/PlinkoraSceneData.h"

#include <string>
#include <vector>

// The template picker needs nothing to open; it lists the editor's and the cards' sheets.
class CraftTemplateSelectSceneData : public PlinkoraSceneData {
public:
    static CraftTemplateSelectSceneData* create();

    std::vector<std::string> getSpriteFramesFiles() const override;

private:
    CraftTemplateSelectSceneData() = default;
};
