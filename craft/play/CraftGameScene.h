#pragma once

#include "craft/play/CraftConfirmPopup.h"
#include "craft/play/CraftSourceType.h"
#include "craft/service/CraftValidationResult.h"
#include "game/scene/AbstractGameScene.h"
#include "game/scene/StageData.h"
#include "service/share/SharePopup.h"

#include <functional>
#include <string>

class ServiceCraftStageSaveResponse;

class CraftGameSceneData;

// The play of one user-made stage. Where the play was started decides its buttons, its
// logs, whether it is recorded, and where the player goes when it ends or is left: a
// play from the hub or a stage link ends in the result scene; a test play from the
// editor offers publishing on a clear and starts again on a failure.
class CraftGameScene : public AbstractGameScene {
public:
    enum PlayState : int { CREATED = 0, PLAYING = 1, FINISHED = 2 };
    static constexpr float BACK_TRANSITION_SECONDS = 0.4f;
    static constexpr float TURN_TRANSITION_SECONDS = 0.6f;
    static constexpr float RETRY_TRANSITION_SECONDS = 0.5f;
    static constexpr float EDITOR_TRANSITION_SECONDS = 0.1f;
    static constexpr float DENY_DELAY_SECONDS = 0.2f;
    static constexpr float SHARE_PREVIEW_SCALE = 0.5f;

    static CraftGameScene* create(CraftGameSceneData* data);

    CraftGameSceneData* getData() const;
    PlayState getPlayState() const { return _playState; }

    // Saving and publishing a test-played stage.
    void displaySavePopup(bool retry);
    void saveStage(stage::remote::Status status, const std::function<void(const std::string&)>& completion);
    void displayCraftPublishPopup(bool retry);
    void publishStage();

    void onEnterTransitionDidFinish() override;

protected:
    void startOpening() override;
    bool isFinished() const override { return _playState == FINISHED; }
    platform::Node* createRippledNode() const override;
    bool canShowInterstitial() override;
    void onInterstitialAdFinished(platform::Node* node, bool shown) override;
    void onOpeningDidFinish() override;
    void onLevelStarted() override;
    void onFirstLineDrawingBegan() override;
    void onLevelFinished(bool cleared) override;
    GameMenuLayer* createGameMenuLayer() override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    CraftGameScene() = default;
    bool initWithCraftData(CraftGameSceneData* data);
    craft::source::Type source() const;
    const std::string& stageId() const;

    void onLevelFinishedForPlay(bool cleared);
    void onLevelFinishedForPublish(bool cleared);
    void onBackButtonTouched();
    void onRetryButtonTouched();
    void openEditor();
    void openPenChange();
    void replaceLevelSelectScene(const std::string& id);
    void replaceStoryAreaSelectScene();
    void disableTouch();
    void setVideoTitle(bool cleared);
    void onSaveAnswered(CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice);
    void onTestStageSaved(craft::ValidationResult result, ServiceCraftStageSaveResponse* response,
                          const std::function<void(const std::string&)>& completion);
    void onPublishAnswered(CraftConfirmPopup* popup, CraftConfirmPopup::Choice choice);
    void postPublishedStage(const std::string& imagePath);
    void onStagePublished(craft::ValidationResult result, ServiceCraftStageSaveResponse* response,
                          const std::string& imagePath);
    void onPublishedStageShared(SharePopup::ShareResult result, const std::string& publishedId);
    // Runs the action after the delay, as long as the scene lives.
    void runAfterDelay(const std::function<void()>& action);

    PlayState _playState = CREATED;
    // A save request or the reload after it runs.
    bool _saving = false;
};
