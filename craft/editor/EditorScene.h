#pragma once

#include "craft/editor/ObjectSelector.h"
#include "craft/service/RemoteStageInformation.h"
#include "game/scene/AbstractGameScene.h"
#include "game/system/object/ObjectType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CraftMenuLayer;
class CraftRemainObjectNode;
class EditHandle;
class EditorSceneData;
class StageMakeMediator;

namespace platform {
class Touch;
}

// The stage editor: the stage under edit on grid paper, with the palette, the edit
// handle, the button bar and the object counter. Placed objects have no bodies. It routes
// touches between palette and handle, keeps the stage within 100 counted objects, opens
// the test play, and on leaving asks whether to save and saves through the catalogue.
class EditorScene : public AbstractGameScene {
public:
    static constexpr float DROP_ICON_SIZE = 120.0f;
    static constexpr float GROW_SECONDS = 0.2f;
    static constexpr float DUST_SECONDS = 0.2f;
    static constexpr float DENY_DELAY = 0.2f;
    static constexpr float PLAY_TRANSITION_SECONDS = 0.1f;
    static constexpr float CONTRACT_SECONDS = 0.4f;
    static constexpr float TURN_BACK_SECONDS = 0.6f;
    static constexpr int REMAIN_Z_ORDER = 4;
    static constexpr int HANDLE_Z_ORDER = 10;
    static constexpr int SELECTOR_Z_ORDER = 32767;

    static EditorScene* create(EditorSceneData* data);
    ~EditorScene() override;

    EditorSceneData* getData() const;

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    analytics::screen::Type getScreenType() const override;

    // A new object into the stage: outlined, registered, counted; the palette closes.
    void addObject(platform::Node* node);
    bool isEdited();
    void displaySavePopup(bool retry);
    void saveStage(stage::remote::Status status, const std::function<void(const std::string&)>& saved);
    void replaceLevelSelectScene(const std::string& stageId);
    void onDuplicationButtonDown(bool on);
    void updateRemainNodeVisible();
    void checkAddObjectTutorial(const platform::Vec2& point);

    void onTouchesBegan(const std::vector<platform::Touch*>& touches);
    void onTouchesMoved(const std::vector<platform::Touch*>& touches);
    void onTouchesEnded(const std::vector<platform::Touch*>& touches);
    void onTouchesCancelled(const std::vector<platform::Touch*>& touches);

    StageMakeMediator* getMediator() const { return _mediator; }
    ObjectSelector* getObjectSelector() const { return _objectSelector; }
    EditHandle* getEditHandle() const { return _editHandle; }
    CraftMenuLayer* getCraftMenuLayer() const;
    CraftRemainObjectNode* getRemainObjectNode() const { return _remainObjectNode; }
    bool isDuplicationMode() const { return _duplicationMode; }

protected:
    bool isFinished() const override { return false; }
    bool canStartAutoRecording() const override { return false; }
    void onOpeningDidFinish() override {}
    void onLevelStarted() override {}
    void onFirstLineDrawingBegan() override {}
    void onLevelFinished(bool) override {}
    GameMenuLayer* createGameMenuLayer() override;
    void onMenuLayerButtonTouched(GameMenuLayer* menu, GameMenuLayer::ButtonType button) override;

private:
    EditorScene() = default;
    bool initWithData(EditorSceneData* data);
    void registerLoadedStage();
    bool setUpSelector();
    bool setUpEditHandle();
    void onAddObject(const ObjectSelector::AddObjectInfomation& info);
    void onTouchObject(object::Type type);
    void onEnabledSelector(bool enabled);
    bool onDuplicate(platform::Node* copy);
    void onObjectHandled();
    bool onObjectReleased(platform::Node* node, const platform::Vec2& point);
    void onRemoveObject(platform::Node* node);
    void replaceWalls(int index);
    // A deleted object shrinks into the dust box, out of the stage.
    void flyIntoDustBox(platform::Node* node);
    // The refusal at the object limit: the error popup, the palette closed and its button hidden.
    void refuseForLimit();
    void startTestPlay();
    void onSaveAnswered(bool success, const std::string& stageId, const std::function<void(const std::string&)>& saved);
    bool isTutorialRunning() const;
    const stage::remote::Information& record() const;
    platform::Vec2 toLevel(const platform::Vec2& world) const;

    StageMakeMediator* _mediator = nullptr;
    ObjectSelector* _objectSelector = nullptr;
    EditHandle* _editHandle = nullptr;
    std::vector<object::Type> _availableObjects;
    bool _duplicationMode = false;
    CraftRemainObjectNode* _remainObjectNode = nullptr;
    std::function<void()> _pendingReleaseAction;
    // A save request or the reload after it runs.
    bool _saving = false;
    // Answers arriving after the scene is gone find this expired.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
