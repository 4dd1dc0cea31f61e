#pragma once

#include "app/PlinkoraSceneData.h"

// The template picker that starts a new stage needs nothing to open.
class CraftTemplateSelectSceneData : public PlinkoraSceneData {
public:
    static CraftTemplateSelectSceneData* create();

private:
    CraftTemplateSelectSceneData() = default;
};
