#pragma once

#include "craft/service/CraftReviewType.h"
#include "game/scene/StageData.h"
#include "game/scene/result/AbstractGameResultScene.h"
#include "game/scene/result/ResultMenuLayer.h"
#include "ui/menu/ToggleButton.h"

#include <map>

class CraftGameResultSceneData;

// The result of a play of a user-made stage: retry, share, replay, reward video, the
// builder, like and favourite (sent at once, shown only once the service confirms), and
// the stage detail. Leaving hands the confirmed changes to the catalogue once.
class CraftGameResultScene : public AbstractGameResultScene {
public:
    static constexpr float RETRY_TRANSITION_SECONDS = 0.4f;
    static constexpr float TURN_TRANSITION_SECONDS = 0.6f;
    static constexpr float HUB_TRANSITION_SECONDS = 1.0f;

    static CraftGameResultScene* create(CraftGameResultSceneData* data);

    CraftGameResultSceneData* getData() const;
    // The stage record with the confirmed review changes applied.
    stage::remote::Information getLatestStageInfo() const;
    bool isReviewChanged() const { return _reviewChanged; }

    void onResultMenuLayerButtonTouched(ResultMenuLayer* menu, bool completed, ResultMenuLayer::Choice choice);
    void retryStage();
    void shareImage();
    void showReplay();
    void showUserInfo();
    void showStageDetail();
    // The toggle state that the change came with, and what to restore when it fails.
    void requestLikeAPI(toggle::state state, const std::function<void()>& onFailure = nullptr);
    void requestFavAPI(toggle::state state, const std::function<void()>& onFailure = nullptr);
    void onBackButtonTouched();

protected:
    void onShowVideoAdFinished() override;
    ResultMenuLayer* createResultMenuLayer() override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    CraftGameResultScene() = default;
    bool initWithCraftData(CraftGameResultSceneData* data);
    const stage::remote::Information& record() const;
    bool isReviewBtnStateChanged(craft::review::Type type) const;
    void updateStageInformationCache();
    void backToLevelSelect();

    std::map<craft::review::Type, bool> _reviewStates;
    bool _reviewChanged = false;
    bool _likePending = false;
    bool _favoritePending = false;
};
