#pragma once

#include "core/scene/SceneData.h"

// The base of every scene data of the game.
class PlinkoraSceneData : public zf::core::SceneData {
public:
    ~PlinkoraSceneData() override = 0;

    virtual bool init() { return true; }
};
