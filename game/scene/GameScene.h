#pragma once

#include "game/scene/AbstractGameScene.h"

#include <string>

class GameSceneData;
class Pen;
class ResultEventData;

// The play scene of one story stage: the hint and pen-trial buttons, the menu's scene
// changes, and the once-only record of the finished play (story counters, first-clear
// coins, unlocks), the clear image and the hand-over to the story result scene.
class GameScene : public AbstractGameScene {
public:
    enum PlayState : int { CREATED = 0, PLAYING = 1, FINISHED = 2 };
    static constexpr int FIRST_CLEAR_COINS = 10;
    static constexpr int LATE_STAGE_NUMBER = 200;
    static constexpr int CLEAR_STREAK_KEPT = 3;
    static constexpr float BACK_TRANSITION_TIME = 0.4f;
    static constexpr float RETRY_TRANSITION_TIME = 0.5f;
    static constexpr float POPUP_RESUME_DELAY = 0.2f;
    // The trial button reads this less the trial plays counted.
    static constexpr int TRIAL_BUTTON_BASE = 4;

    static GameScene* create(GameSceneData* data);

    GameSceneData* getData() const;
    PlayState getPlayState() const { return _playState; }
    ResultEventData* getResultEvents() const { return _resultEvents; }

    void setPenTrialStatuses();
    // A reward video lends the pen for this play and the next two.
    void showVideoAd(const Pen& pen);
    void executeFirstClearProcess();
    void setVideoTitle(const std::string& stageNumber, bool cleared);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    ~GameScene() override;

protected:
    void startOpening() override;
    bool isFinished() const override { return _playState == FINISHED; }
    void onInterstitialAdFinished(platform::Node* node, bool shown) override;
    void onOpeningDidFinish() override;
    void onFirstLineDrawingBegan() override;
    void onLevelFinished(bool cleared) override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    GameScene() = default;
    bool initWithGameSceneData(GameSceneData* data);
    void goBackToHub();
    void retry();
    void openHintPopup();
    void openPenTrialPopup();
    void onVideoAdAnswered(const Pen& pen, bool watched);
    // Resumes the recording and the stepping after a popup's short delay.
    void resumeAfterPopup();

    ResultEventData* _resultEvents = nullptr;
    PlayState _playState = CREATED;
};
