#pragma once

#include "app/common/AnalyticsEventType.h"
#include "game/scene/result/AbstractGameResultScene.h"
#include "game/scene/result/ResultMenuLayer.h"

#include <optional>
#include <string>

namespace zf {
namespace core {
class ShareContent;
}
} // namespace zf

class FestivalGameResultSceneData;
class FestivalStageData;

// The result of a festival play: it stores the stage's clear picture after a clear and
// leads to a retry, the next open stage of the pack, or back to the festival table.
class FestivalGameResultScene : public AbstractGameResultScene {
public:
    static constexpr float HUB_TRANSITION_TIME = 1.0f;
    static constexpr float PLAY_TRANSITION_TIME = 0.5f;
    static constexpr const char* FESTIVAL_SHARE_TAG = "Plinkora_e%d_%s";

    static FestivalGameResultScene* create(FestivalGameResultSceneData* data);

    FestivalGameResultSceneData* getData() const;
    // The stage after the played one when it is open and in the pack, else null.
    FestivalStageData* getNextStage() const;

    void onEnterTransitionDidFinish() override;
    void onResultMenuLayerButtonTouched(ResultMenuLayer* menu, bool completed, ResultMenuLayer::Choice choice);
    void retryLevel();
    void nextLevel();
    void showReplay();
    void shareImage();
    void backToLevelSelect();
    zf::core::ShareContent createShareContent() const;

protected:
    ResultMenuLayer* createResultMenuLayer() override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    FestivalGameResultScene() = default;
    bool initWithFestivalResultData(FestivalGameResultSceneData* data);
    const std::string& stageId() const;
    // The festival event of this play with its festival, stage and completion.
    void sendEvent(analytics::event::festival::Type type) const;
    int festivalId() const;
    void saveClearImage();
};
