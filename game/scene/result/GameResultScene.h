#pragma once

#include "game/scene/result/AbstractGameResultScene.h"
#include "game/scene/result/ResultMenuLayer.h"

namespace zf {
namespace core {
class ShareContent;
}
} // namespace zf

class GameResultSceneData;

// The result scene of a story stage: it stores the clear picture of a cleared stage,
// plays the first-clear coins, announces a newly opened area and newly available pen
// categories, and answers the story result menu: retry, replay, share image, reward
// video, other players' replays and the next stage. Back returns to the hub.
class GameResultScene : public AbstractGameResultScene {
public:
    static constexpr int FIRST_CLEAR_COINS = 10;
    static constexpr int LATE_STAGE_NUMBER = 200;
    static constexpr float HUB_TRANSITION_TIME = 1.0f;
    static constexpr float PLAY_TRANSITION_TIME = 0.5f;
    static constexpr const char* SHARE_TAG = "Plinkora";
    static constexpr const char* STAGE_SHARE_TAG = "Plinkora_s%d";
    static constexpr const char* FEED_PATH = "/game/feed";
    static constexpr const char* VIDEO_PATH = "/videos/%s";
    // The first clear of this stage offers the share of the game's start picture.
    static constexpr int SHARE_TUTORIAL_AREA = 0;
    static constexpr int SHARE_TUTORIAL_STAGE = 5;
    static constexpr const char* SHARE_TUTORIAL_IMAGE_FRAME = "share_plinkora_start_large.png";
    static constexpr const char* SHARE_TUTORIAL_PREVIEW_FRAME = "share_plinkora_start_small.png";

    static GameResultScene* create(GameResultSceneData* data);

    GameResultSceneData* getData() const;

    void onEnterTransitionDidFinish() override;

    void onResultMenuLayerButtonTouched(ResultMenuLayer* menu, bool completed, ResultMenuLayer::Choice choice);
    void backToLevelSelect();
    void retryLevel();
    void nextLevel();
    void showReplay();
    void viewOtherReplay();
    void shareImage();
    void showTutorialSharePopup();
    // True when it took the next-stage button out of the menu.
    bool disableNextButtonIfNeeded();
    bool shouldShowTutorialSharePopup();
    // Other players' recordings of this stage, for the other-replay card.
    void fetchReplayVideoIds();

    // What a share of this play's picture carries.
    zf::core::ShareContent createShareContent() const;

protected:
    void onShowVideoAdFinished() override;
    void onInterstitialAdFinished(platform::Node* node, bool shown) override;
    ResultMenuLayer* createResultMenuLayer() override;
    void onResultMenuLayerAnimationDidFinished(ResultMenuLayer* menu) override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    GameResultScene() = default;
    bool initWithGameResultSceneData(GameResultSceneData* data);
    // Saves the cleared stage's picture under its own name for the cards and thumbnails.
    void saveClearImage();
    void openUnlockPopups();
    // The first-clear coins of this play, shown once; false when there were none to show.
    bool takeFirstClear();
};
