#pragma once

#include "app/PlinkoraScene.h"
#include "select/Folder.h"
#include "select/LevelSelectMode.h"
#include "select/StageIndex.h"

namespace platform {
class Node;
}

// A screen that is not built yet: grid paper with a stage-sized node in the middle
// (the card transitions' target) and a back key that returns to the hub.
class StandInScene : public PlinkoraScene {
public:
    static constexpr float BACK_TRANSITION_SECONDS = 0.6f;

    platform::Node* getLevel() const { return _level; }

protected:
    StandInScene() = default;

    bool initialize() override;
    void onAndroidBackKeyTouched() override;

    // The hub view the back key returns to.
    virtual Folder::Type getReturnFolder() const = 0;
    virtual LevelSelect::Mode getReturnMode() const { return LevelSelect::STAGE_SELECT; }
    virtual stage::Index getReturnIndex() const { return stage::Index(); }

private:
    platform::Node* _level = nullptr;
};
