// The editor on a stage of 100 boxes and both balls. One drag frame: a hit test that misses
// every object, the finger moves, the handle moves its box and redraws its outline, and the
// frame's update rebuilds the glow. The back key's check: the stage written as JSON and compared with the record.
//
// Goals: a drag frame at most 1 ms; the edited check at most 1 ms.
#include "bench/support/HeadlessBenchWindow.h"

#include "app/common/SpriteFrameManager.h"
#include "app/common/UserDefaultUtil.h"
#include "core/localize/LabelUtils.h"
#include "craft/editor/EditHandle.h"
#include "craft/editor/EditorScene.h"
#include "craft/editor/EditorSceneData.h"
#include "craft/editor/StageMakeMediator.h"
#include "game/scene/StageData.h"
#include "game/system/object/Box.h"
#include "platform/scene/Touch.h"
#include "player/data/UserDataManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr float STEP = 1.0f / 60.0f;

std::string hundredBoxes()
{
    std::string json = "[";
    for (int i = 0; i < StageMakeMediator::OBJECT_LIMIT; ++i) {
        json += R"({"type":0,"position":[)" + std::to_string(80 + (i % 10) * 100) + "," +
            std::to_string(60 + (i / 10) * 55) + R"(],"size":[40,40],"rotation":)" + std::to_string(i % 90) + "},";
    }
    return json + R"({"type":12,"position":[300,600]},{"type":13,"position":[800,600]}])";
}

class HundredObjectEditor {
public:
    HundredObjectEditor() : _window("editor")
    {
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");
        SpriteFrameManager::getInstance();
        UserDataManager::getInstance()->restoreUserData();
        // A builder past the tutorial.
        UserDefaultUtil::setBoolForKey(user_default::Key::CRAFT_TUTORIAL_FINISHED, true);
        stage::remote::Information record;
        record.structure = hundredBoxes();
        record.stageId = "bench";
        _editor = EditorScene::create(EditorSceneData::create(StageData::create(record, 0)));
        if (_editor != nullptr) {
            platform::Director::getInstance()->runWithScene(_editor);
            platform::Director::getInstance()->runFrame(STEP);
            platform::Director::getInstance()->runFrame(STEP);
        }
    }

    EditorScene* editor() const { return _editor; }

private:
    HeadlessBenchWindow _window;
    EditorScene* _editor = nullptr;
};

HundredObjectEditor& stage()
{
    static HundredObjectEditor* instance = new HundredObjectEditor();
    return *instance;
}

void BM_DragFrameOnHundredObjects(benchmark::State& state)
{
    EditorScene* editor = stage().editor();
    if (editor == nullptr || editor->getMediator()->getManagedObjectsCount() != StageMakeMediator::OBJECT_LIMIT) {
        state.SkipWithError("the editor did not open on 100 objects");
        return;
    }
    EditHandle* handle = editor->getEditHandle();
    // The oldest box, wherever an earlier run left it.
    platform::Node* box = nullptr;
    for (platform::Node* node : editor->getMediator()->getManagedObjects()) {
        box = dynamic_cast<Box*>(node) != nullptr ? node : box;
    }
    if (box == nullptr) {
        state.SkipWithError("no box on the stage");
        return;
    }
    const platform::Vec2 start = box->getParent()->convertToWorldSpace(box->getPosition());
    platform::Touch finger(0, start);
    editor->onTouchesBegan({&finger});
    if (handle->getHandlingObject() != box) {
        state.SkipWithError("no object under the finger");
        return;
    }
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 200.0f ? 0.0f : x + 1.5f;
        finger.moveTo(start + platform::Vec2(x, x / 3.0f));
        // The hit test a new finger would make, through all 102 registered objects.
        benchmark::DoNotOptimize(editor->getMediator()->getContainsObject(platform::Vec2(1130.0f, 5.0f)));
        editor->onTouchesMoved({&finger});
        handle->update(STEP);
    }
    editor->onTouchesEnded({&finger});
}
BENCHMARK(BM_DragFrameOnHundredObjects)->Unit(benchmark::kMicrosecond);

void BM_EditedCheckOnHundredObjects(benchmark::State& state)
{
    EditorScene* editor = stage().editor();
    if (editor == nullptr || editor->getMediator()->getManagedObjectsCount() != StageMakeMediator::OBJECT_LIMIT) {
        state.SkipWithError("the editor did not open on 100 objects");
        return;
    }
    bool edited = false;
    for (auto _ : state) {
        edited = editor->isEdited();
        benchmark::DoNotOptimize(edited);
    }
}
BENCHMARK(BM_EditedCheckOnHundredObjects)->Unit(benchmark::kMicrosecond);

} // namespace
