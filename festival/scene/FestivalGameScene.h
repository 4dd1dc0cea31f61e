#pragma once

#include "festival/data/FestivalStageState.h"
#include "game/scene/AbstractGameScene.h"

#include <string>

class FestivalGameResultScene;
class FestivalGameSceneData;
class ItemPack;

// The play of one festival stage on the festival's grid paper. Its end records a clear
// and, on the first clear that reaches a reward's clear count, pays that reward in the
// same save; then the festival result follows. Back returns to the festival table,
// retry plays the stage anew.
class FestivalGameScene : public AbstractGameScene {
public:
    enum PlayState : int { CREATED = 0, PLAYING = 1, FINISHED = 2 };

    static constexpr float BACK_TRANSITION_TIME = 0.4f;
    static constexpr float RETRY_TRANSITION_TIME = 0.5f;

    static FestivalGameScene* create(FestivalGameSceneData* data);
    ~FestivalGameScene() override;

    FestivalGameSceneData* getData() const;
    PlayState getPlayState() const { return _playState; }
    festival::stage::ClearState getClearState() const { return _clearState; }
    bool isCompleted() const;
    // The first-clear reward of this play: the item pack of the last reward due at the
    // played pack's cleared count, or null.
    ItemPack* getReceivableItemPack() const;
    // Adds the reward to the player data without saving.
    static void giveItemPack(ItemPack* itemPack);
    // The end-of-play event: a clear or a game over.
    static void sendAnalytics(int festivalId, const std::string& stageId, bool cleared);
    void setVideoTitle(int festivalId, const std::string& stageId, bool cleared);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    bool isFinished() const override { return _playState == FINISHED; }
    void onInterstitialAdFinished(platform::Node* node, bool shown) override;
    void onOpeningDidFinish() override;
    void onLevelFinished(bool cleared) override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    FestivalGameScene() = default;
    bool initWithFestivalSceneData(FestivalGameSceneData* data);
    const std::string& stageId() const;
    FestivalGameResultScene* createResultScene();
    void retry();
    void goBackToHub();

    PlayState _playState = CREATED;
    festival::stage::ClearState _clearState = festival::stage::NOT_FINISHED;
    ItemPack* _reward = nullptr;
};
