#pragma once

#include "tests/select/CatalogueFixture.h"
#include "tests/select/HubFixture.h"
#include "tests/support/StageServiceFixture.h"

#include "app/common/UserDefaultUtil.h"
#include "craft/editor/CraftTutorialManager.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/service/StageCraftManager.h"
#include "game/scene/StageData.h"
#include "game/system/json/LevelLoader.h"
#include "game/system/object/IObjectInfo.h"
#include "platform/scene/Director.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace editor_test {

// The hub's fixture on the test web service's user-stage store, signed in as P, the editor
// tutorial finished unless a test starts it, and helpers that open the editor and touch it.
class EditorFixture : public test_support::WithStageService<select_test::HubFixture> {
protected:
    void SetUp() override
    {
        WithStageService::SetUp();
        catalogue = StageCraftManager::getInstance();
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
        CraftTutorialManager::destroyInstance();
    }

    void TearDown() override
    {
        CraftTutorialManager::destroyInstance();
        WithStageService::TearDown();
    }

    // The editor on a stage of that structure and id, entered and settled.
    EditorScene* openEditor(const std::string& structure, const std::string& stageId = "", bool edited = false)
    {
        stage::remote::Information record;
        record.structure = structure;
        record.stageId = stageId;
        EditorSceneData* data = EditorSceneData::create(StageData::create(record, 0));
        if (data == nullptr) {
            return nullptr;
        }
        data->setEdited(edited);
        EditorScene* editor = EditorScene::create(data);
        if (editor != nullptr) {
            director->replaceScene(editor);
            runFrames(2);
        }
        return editor;
    }

    // A finger tap at the middle of the node as drawn.
    void tapOn(const platform::Node* node)
    {
        press(node);
        runFrames(1);
    }

    // One finger from a point to another in steps, lifted at the end.
    void drag(const platform::Vec2& from, const platform::Vec2& to, int steps = 5, int id = 0)
    {
        touch(platform::TouchPhase::BEGAN, from, id);
        runFrames(1);
        for (int i = 1; i <= steps; ++i) {
            touch(platform::TouchPhase::MOVED, from + (to - from) * (static_cast<float>(i) / steps), id);
            runFrames(1);
        }
        touch(platform::TouchPhase::ENDED, to, id);
        runFrames(1);
    }

    // The object's own stage JSON entry.
    static std::string entryOf(platform::Node* node)
    {
        rapidjson::StringBuffer buffer;
        StageJson::Writer writer(buffer);
        LevelLoader::getInstance()->toJson(node, writer);
        return buffer.GetString();
    }

    // The player's own stages in the store and in the catalogue.
    void ownStages(const StageCraftManager::StageList& stages)
    {
        select_test::serveStages(store, PLAYER_ID, Folder::MYSTAGE, stages);
        catalogue->resetRemoteSerarchOffset(Folder::MYSTAGE);
        catalogue->getRemoteStages(Folder::MYSTAGE, nullptr);
        settle();
    }

    // The save requests the service received.
    std::vector<test_support::TestWebService::Received> saves() const
    {
        return service.received("v1/craft/stage/save");
    }

    template <typename T>
    T* running() const
    {
        return dynamic_cast<T*>(director->getRunningScene());
    }

    StageCraftManager* catalogue = nullptr;
};

} // namespace editor_test
