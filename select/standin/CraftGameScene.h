#pragma once

#include "game/scene/AbstractGameScene.h"

class CraftGameSceneData;

// The play scene of a user-made stage, until it is built: its data's stage is played;
// the back key returns to the editor from a test play (carrying the edited flag), else
// to the hub on the played stage.
class CraftGameScene : public AbstractGameScene {
public:
    static constexpr float BACK_TRANSITION_SECONDS = 0.6f;
    static constexpr float EDITOR_TRANSITION_SECONDS = 0.1f;

    static CraftGameScene* create(CraftGameSceneData* data);

    CraftGameSceneData* getData() const;

protected:
    void startOpening() override;
    bool isFinished() const override { return false; }
    void onOpeningDidFinish() override {}
    void onLevelFinished(bool) override {}
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    CraftGameScene() = default;
    void backToEditor();
    void backToHub();
};
