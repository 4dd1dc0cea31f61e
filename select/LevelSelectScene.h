#pragma once

#include "app/common/PlinkoraScene.h"
#include "select/HomeMenuLayer.h"
#include "select/LevelSelectMode.h"
#include "select/table/Folder.h"
#include "ui/menu/ToggleButton.h"

#include <memory>
#include <string>
#include <vector>

class CraftSelectMenuLayer;
class FestivalLevelCard;
class FestivalTableViewCell;
class LevelCard;
class LevelSelectSceneData;
class CraftStageDetailPopup;
class StageSelectLayer;
class StageTableCell;

// The hub: grid paper, the home menu at the top, the stage browser below it and the
// craft menu at the bottom. It opens on the view its scene data names, starts every
// play scene, the editor and the user-stage dialogs, and shows the notices on entry.
class LevelSelectScene : public PlinkoraScene {
public:
    static constexpr int SCREEN_TYPE = 28;
    static constexpr float NOTICE_DELAY = 0.1f;
    static constexpr float PLAY_TRANSITION_SECONDS = 0.4f;
    static constexpr float TEMPLATE_TRANSITION_SECONDS = 0.6f;
    static constexpr float CRAFT_MENU_BOTTOM_MARGIN = 25.0f;

    static LevelSelectScene* create(LevelSelectSceneData* data);
    ~LevelSelectScene() override;

    LevelSelectSceneData* getLevelSelectSceneData() const { return _data; }
    HomeMenuLayer* getHomeMenu() const { return _homeMenu; }
    CraftSelectMenuLayer* getCraftMenu() const { return _craftMenu; }
    StageSelectLayer* getStageSelectLayer() const { return _stageSelectLayer; }
    bool isLikeToggled() const { return _likeToggled; }
    bool isFavoriteToggled() const { return _favoriteToggled; }

    // The card of the focus stage that a returning scene animates into; null without one.
    LevelCard* getPlayedStageCard() const;
    void reloadData();

    analytics::screen::Type getScreenType() const override;
    void onEnterTransitionDidFinish() override;
    void onAndroidBackKeyTouched() override;

    void onMenuButtonTouched(HomeMenuLayer::ButtonType button);
    void onLogoTouched();
    void onCraftButtonTouched();
    bool showVersionUpPopupIfNeeded();
    bool showAppropriatePopupIfNeeded();

    // What the browser and the craft menu report.
    void onStageSelectCancelled();
    void onStageSelected(StageTableCell* cell, LevelCard* card, bool deleteMode);
    void onFestivalStageSelected(FestivalTableViewCell* cell, FestivalLevelCard* card);
    void onFolderSelected(Folder::Type folder);
    void onFolderButtonSelected(Folder::Type folder, LevelSelect::Mode mode);
    void onAddButtonTouched();
    void onDeleteButtonTouched();
    void removeStage(StageTableCell* cell, LevelCard* card);
    void cancelFavorite(StageTableCell* cell, LevelCard* card);
    // A change the service refuses puts the popup's toggle back.
    void requestLikeAPI(CraftStageDetailPopup* popup, const std::string& stageId, toggle::state state);
    void requestFavAPI(CraftStageDetailPopup* popup, const std::string& stageId, toggle::state state);
    bool updateStageInformationCacheIfNeeded(LevelCard* card);

    // The share button.
    void onShareButtonTouched();
    void shareApplication();
    void shareStageProgress();

private:
    LevelSelectScene() = default;
    bool initialize() override;
    void addHomeMenu();
    bool addStageSelectLayer();
    void addCraftMenu();
    void showOpeningView();
    void showNotices();
    void startPlayScene(zf::core::Scene* next, LevelCard* card, platform::Node* stageNode);
    void openStageDetail(LevelCard* card);
    void onStageDetailChoice(LevelCard* card, int choice);
    // After a card left its cell: the focus moves back when the cell is empty; false
    // when it was the first cell, which leaves the delete button hidden.
    bool stepBackFromEmptyCell(StageTableCell* cell);
    void openSharePopup(const std::string& textKey, const std::string& imagePath, platform::Node* preview,
                        bool stageProgress);
    // An answer after the hub is gone finds the token expired.
    std::weak_ptr<int> lifetime() const { return _lifetime; }
    // Whether an answer still concerns the hub: it exists and is the running screen.
    static bool isShown(const std::weak_ptr<int>& alive, const LevelSelectScene* hub)
    {
        return !alive.expired() && hub->isRunning();
    }

    LevelSelectSceneData* _data = nullptr;
    HomeMenuLayer* _homeMenu = nullptr;
    CraftSelectMenuLayer* _craftMenu = nullptr;
    StageSelectLayer* _stageSelectLayer = nullptr;
    bool _likeToggled = false;
    bool _favoriteToggled = false;
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
