#pragma once

#include "select/standin/StandInScene.h"

class CraftTemplateSelectSceneData;

// The template picker of a new stage, until it is built: the back key returns to the
// player's own stages.
class CraftTemplateSelectScene : public StandInScene {
public:
    static CraftTemplateSelectScene* create(CraftTemplateSelectSceneData* data);

protected:
    Folder::Type getReturnFolder() const override { return Folder::MYSTAGE; }

private:
    CraftTemplateSelectScene() = default;
};
