#pragma once

#include "app/popup/CardPopupAction.h"
#include "app/popup/Popup.h"
#include "app/popup/PopupManager.h"
#include "craft/service/StageCraftManager.h"
#include "festival/FestivalManager.h"
#include "festival/hub/FestivalLevelCard.h"
#include "game/area/LevelManager.h"
#include "game/scene/StageData.h"
#include "platform/render/Renderer.h"
#include "platform/scene/EventTouch.h"
#include "select/StageDataUtil.h"
#include "select/StageSelectLayer.h"
#include "select/table/AreaTable.h"
#include "select/table/Folder.h"
#include "select/table/FolderTable.h"
#include "select/table/FolderTableCell.h"
#include "select/table/StageTable.h"
#include "tests/select/CardFixture.h"
#include "tests/select/CatalogueFixture.h"
#include "ui/LevelCard.h"
#include "ui/loading/LoadingManager.h"

#include <string>
#include <vector>

namespace select_test {

// A stage-select layer over the whole window of a running scene, with a listener that
// writes every call into `events`, an empty catalogue and no festival.
class StageSelectLayerFixture : public test_support::WithStageService<CardFixture> {
protected:
    static constexpr float WIDTH = 1136.0f;
    static constexpr float HEIGHT = 640.0f;

    void SetUp() override
    {
        WithStageService::SetUp();
        // Frames are stepped, not drawn: the tests read the scene graph.
        director->setRenderHost(nullptr);
        FestivalManager::destroyInstance();
        PopupManager::getInstance()->closeAll();
        // The service answers only once a test brings it up.
        setServiceUp(false);
    }

    void TearDown() override
    {
        PopupManager::getInstance()->closeAll();
        FestivalManager::destroyInstance();
        StageCraftManager::destroyInstance();
        WithStageService::TearDown();
        // What was queued for a frame, never drawn here, goes with the test.
        platform::Renderer::destroyInstance();
    }

    // The first `count` story stages cleared, their areas playable.
    static void clearStoryStages(int count)
    {
        LevelManager* levels = LevelManager::getInstance();
        for (int number = 1; number <= count; ++number) {
            const stage::Information stage = LevelManager::convertToStageInformationFromNumber(number);
            levels->setPlayable(stage.area);
            levels->setLevelCleared(stage);
        }
    }

    // The layer as the hub makes it: focus, folder type, listener, then the first view.
    StageSelectLayer* open(Folder::Type folder, LevelSelect::Mode mode, StageData* focus = nullptr)
    {
        layer = StageSelectLayer::create(focus != nullptr ? focus : StageDataUtil::getDefaultStageData(folder),
                                         platform::Size(WIDTH, HEIGHT));
        EXPECT_NE(layer, nullptr);
        scene->addChild(layer);
        layer->setFolderType(folder);
        listener = StageSelectLayer::EventListener::create();
        listener->onStageSelected = [this](StageTableCell*, LevelCard* card, bool removable) {
            const stage::Index index = card->getStageData()->getIndex();
            events.push_back("stage " + std::to_string(index.area) + "," + std::to_string(index.stage) +
                             (removable ? " removable" : ""));
        };
        listener->onAreaSelected = [this] { events.push_back("area"); };
        listener->onFestivalStageSelected = [this](FestivalTableViewCell*, FestivalLevelCard* card) {
            events.push_back("festival " + card->getStageData()->getRemoteInformation().stageId);
        };
        listener->onFolderSelected = [this](Folder::Type type) { events.push_back("folder " + std::to_string(type)); };
        listener->onFolderButtonSelected = [this](Folder::Type type, LevelSelect::Mode after) {
            events.push_back("back " + std::to_string(type) + " " + std::to_string(after));
        };
        listener->onAddButtonTouched = [this] { events.push_back("add"); };
        layer->setEventListener(listener);
        layer->show(mode);
        runFrames(1);
        return layer;
    }

    // Touches a folder of the folder table where it stands.
    void tapFolder(Folder::Type type)
    {
        FolderTableCell* page = layer->getFolderTable()->getFocusedCell();
        ASSERT_NE(page, nullptr);
        Folder* folder = page->getFolder(type);
        press(folder);
    }

    // The centred area cell sits in the middle of the window.
    void tapCentredArea() { tap(platform::Vec2(WIDTH / 2, HEIGHT / 2)); }

    void tapFolderButton() { press(layer->getFolderButton()); }

    // The open popups' types, bottom first.
    static std::vector<Popup::Type> openPopups()
    {
        std::vector<Popup::Type> types;
        for (zf::core::Popup* popup : PopupManager::getInstance()->getOpenPopups()) {
            if (auto* game = dynamic_cast<Popup*>(popup)) {
                types.push_back(game->getType());
            }
        }
        return types;
    }

    // Takes the layer off the scene and forgets what it reported.
    void closeLayer()
    {
        closePopups();
        layer->removeFromParent();
        layer = nullptr;
        events.clear();
        runFrames(1);
    }

    // Closes every popup and waits until they have gone from the screen.
    void closePopups()
    {
        PopupManager::getInstance()->closeAll();
        runFor(CardPopupAction::CLOSE_SECONDS + 0.1f);
    }

    static StageCraftManager* catalogue() { return StageCraftManager::getInstance(); }

    void serveStages(Folder::Type folder, const StageCraftManager::StageList& stages)
    {
        select_test::serveStages(store, PLAYER_ID, folder, stages);
    }

    // Fills the catalogue's list of a folder through one answered request.
    void loadStages(Folder::Type folder, int count)
    {
        setServiceUp(true);
        serveStages(folder, records(count));
        catalogue()->getRemoteStages(folder, [](craft::ValidationResult) {});
        settle();
    }

    static int loadingLevel() { return LoadingManager::getInstance()->getNestingCount(); }

    StageSelectLayer* layer = nullptr;
    StageSelectLayer::EventListener* listener = nullptr;
    std::vector<std::string> events;
};

} // namespace select_test
