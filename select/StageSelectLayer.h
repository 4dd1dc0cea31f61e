#pragma once

#include "festival/data/FestivalFolderType.h"
#include "festival/data/FestivalRemainDataObserver.h"
#include "platform/base/Vec2.h"
#include "select/AbstractStageSelectLayer.h"
#include "select/StageIndex.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Menu;
class MenuItem;
} // namespace platform
class AreaTable;
class AreaTableCell;
class Button;
class FestivalFolder;
class FestivalLevelCard;
class FestivalPackData;
class FestivalRemainData;
class FestivalStageData;
class FestivalTable;
class FestivalTableViewCell;
class FolderTable;
class FolderTableCell;
class TutorialMask;

// The hub's stage browser: the folder table, a folder's areas, the stages of a folder or
// area, the festival table and one builder's stages, with the folder button that stands
// for the open folder and takes one step back.
class StageSelectLayer : public AbstractStageSelectLayer, public FestivalRemainDataObserver {
public:
    class EventListener : public AbstractEventListener {
    public:
        static EventListener* create();

        std::function<void(StageTableCell*, LevelCard*, bool removable)> onStageSelected;
        std::function<void(FestivalTableViewCell*, FestivalLevelCard*)> onFestivalStageSelected;
        std::function<void()> onAreaSelected;
        std::function<void(Folder::Type)> onFolderSelected;
        std::function<void(Folder::Type, LevelSelect::Mode)> onFolderButtonSelected;
        std::function<void()> onAddButtonTouched;

    protected:
        EventListener() = default;
    };

    // Tags of the empty own-stage view's nodes in the menu.
    static constexpr int MY_STAGE_PICTURE_TAG = 0;
    static constexpr int MY_STAGE_BUTTON_TAG = 1;
    // Every table shows and hides in this time; navigation waits for it.
    static constexpr float ANIMATION_SECONDS = 0.5f;
    // A beginner clears this many story stages before leaving a view.
    static constexpr int BEGINNER_CLEAR_COUNT = 12;
    // After leaving one builder's stages, the festival button comes back this much later.
    static constexpr float FESTIVAL_BUTTON_RETURN_DELAY = 0.3f;

    // Null when the layer cannot be made.
    static StageSelectLayer* create(StageData* focus, const platform::Size& size);
    ~StageSelectLayer() override;

    void onStageSelected(StageTableCell* cell, LevelCard* card) override;
    void onStageSelectCancelled() override;
    void stageTableDidScroll(StageData* data) override;
    LevelCard* getFocusStageCard() override;
    void onRemainDataChanged(int festivalId, FestivalRemainData* remain) override;

    // Lays out the first view; the hub calls it once.
    void show(LevelSelect::Mode mode);
    // The current view's table again, in place.
    void reload();
    // In the stage view the indexes of the focused cell's cards, in card order.
    std::vector<stage::Index> getStageIndexes() const;

    bool isRemovable() const { return _removable; }
    void setRemovable(bool removable);
    // One step back; the sender is not used.
    void onFolderButtonTouched(platform::Ref* sender);
    bool isAnimating() const;
    void showFolder(Folder::Type type);
    void hideFolder();

    void setFestivalFocusStageData(FestivalStageData* data);
    FestivalStageData* getFestivalFocusStageData() const { return _festivalFocusStageData; }

    // The user-made stages of a folder or an area, then the step that opens it.
    void getRemoteDataWithFolder(Folder* folder);
    void getRemoteDataWithCell(AreaTableCell* cell);
    // `then` runs after a successful answer only.
    void reloadRemoteStages(Folder::Type type, const std::function<void()>& then);

    // The player's own stages, and the view shown when there are none.
    bool hasMyStage() const;
    void showMyStageTop();
    void hideMyStageTop();
    void jumpToMyStage();

    // The festival entry.
    void destroyAndMakeFestivalFolderButton(FestivalRemainData* remain, festival::folder::Type type);
    void showFestivalButton();
    void hideFestivalButton();
    void onFestivalFolderButtonTouched(platform::Ref* sender);
    void showFestival(FestivalPackData* pack);
    void destroyAndMakeFestivalTable(FestivalPackData* pack, const platform::Size& size);
    void showFestivalBackButton();
    void closeFestival();
    void closeFestivalAndShowFolderSelect();
    void onFestivalStageSelected(FestivalTableViewCell* cell, FestivalLevelCard* card);

    // One builder's stages.
    void makeUserInformationButton();
    void showUserInformationButton();
    void hideUserInformationButton();
    void onTouchUserButton(platform::Ref* sender);
    void closeUserStage();
    void closeUserStageAndShowFolderSelect();

    // Navigation steps.
    void onFolderSelected(FolderTableCell* cell, Folder* folder);
    void reloadAreaTable(Folder* folder);
    void onAreaSelected(AreaTableCell* cell);
    void stageReloadAndThrowEvent(AreaTableCell* cell);
    void areaTableDidScroll(StageData* data);
    void animateFolderFtoA();
    void animateFolderFtoA(bool withCards);
    void animateFolderAtoF();
    void animateFolderAtoF(bool withCards);
    void animateFolderFtoS();
    void animateFolderFtoS(bool withCards);
    void animateFolderStoF();
    void animateFolderStoF(bool withCards);

    FolderTable* getFolderTable() const { return _folderTable; }
    AreaTable* getAreaTable() const { return _areaTable; }
    Folder* getFolderButton() const { return _folderButton; }
    FestivalTable* getFestivalTable() const { return _festivalTable; }
    FestivalFolder* getFestivalFolderButton() const { return _festivalFolderButton; }
    Button* getFestivalBackButton() const { return _festivalBackButton; }
    Button* getUserInformationButton() const { return _userInformationButton; }
    TutorialMask* getTutorialMask() const { return _tutorialMask; }
    platform::Menu* getMenu() const { return _menu; }
    const platform::Vec2& getFolderButtonHome() const { return _folderButtonHome; }

protected:
    StageSelectLayer() = default;
    bool initWithFocus(StageData* focus, const platform::Size& size);

private:
    EventListener* listener() const;
    void makeAreaTable(const platform::Size& size);
    void after(float seconds, const std::function<void()>& step);
    void showAreaMask();
    void showStageMask(float delay);
    void addTutorialMask(TutorialMask* mask, float delay);
    void removeTutorialMask();
    void backToFolders(bool fromStageView);
    void showFolderTableFocused(Folder::Type focus);
    void flyFolder(bool toFolderTable, bool stageView, bool withCards);
    bool handsOverCards(bool stageView) const;
    void openMyStageFolder();
    void shrinkAway(platform::MenuItem* button);
    void openFestivalPack(FestivalPackData* pack);
    void flyFestivalCards(FestivalPackData* pack, float delay);
    void afterFestivalFlight(FestivalPackData* pack);
    void focusFestivalTableOnStage(const std::string& stageId);

    FolderTable* _folderTable = nullptr;
    Folder* _folderButton = nullptr;
    FestivalTable* _festivalTable = nullptr;
    FestivalFolder* _festivalFolderButton = nullptr;
    AreaTable* _areaTable = nullptr;
    TutorialMask* _tutorialMask = nullptr;
    platform::Menu* _menu = nullptr;
    bool _removable = false;
    platform::Vec2 _folderButtonHome;
    FestivalStageData* _festivalFocusStageData = nullptr;
    Button* _festivalBackButton = nullptr;
    Button* _userInformationButton = nullptr;
    // Answers of web requests hold it weakly: an answer after the layer is gone does nothing.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
