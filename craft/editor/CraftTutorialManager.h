#pragma once

#include "core/Uncopyable.h"
#include "craft/editor/CraftTutorialType.h"
#include "platform/base/Vec2.h"

#include <map>

class AbstractGameScene;
class CraftTutorial;
class Feather;
class LevelCard;

namespace platform {
class LayerColor;
class Node;
class Scene;
class Sprite;
} // namespace platform

// The editor's first-use tutorial: whether it runs (settings key 19 not yet set), its
// hints over the running scene and its two popups. The screens ask it and enforce its
// restrictions themselves. A null scene means the running one.
class CraftTutorialManager : private zf::core::Uncopyable {
public:
    static const std::map<craft::tutorial::Type, float> CURSOL_ROTATION;

    static CraftTutorialManager* getInstance();
    // Drops the hints and the step state with the instance.
    static void destroyInstance();
    ~CraftTutorialManager();

    // A player whose own-stage list holds a stage has it finished for them.
    bool isTutorialNeeded();
    void openTutorialStartPopup(platform::Scene* scene);
    // While the tutorial runs, marks the template cards of a picker page: a tap hint on card 0,
    // a cover on the rest.
    void showTutorialMask(platform::Node* cell, platform::Scene* scene);
    bool isRightStageTouched(LevelCard* card);
    void showTutorial(const platform::Vec2& position, craft::tutorial::Type type, platform::Scene* scene);
    void showMoveTutorial(const platform::Vec2& position, craft::tutorial::Type type, platform::Scene* scene);
    // A scene point inside the target box.
    bool isPointMoved(const platform::Vec2& point) const;
    // A node's rectangle wholly inside the target box.
    bool isPointMoved(platform::Node* node) const;
    bool isAddTutorialFinished() const { return _currentType == craft::tutorial::MOVE_OBJECT; }
    bool isMoveTutorialFinished();
    void moveTutorialFinish() { _moveFinished = true; }
    void removeTutorialCursor();
    void removeObjectMoveArea();
    void showPlayTutorial(platform::Scene* scene);
    void stopAnimation();
    void openTutorialEndPopup(platform::Scene* scene);
    void tutorialFinish();
    void reset();

    craft::tutorial::Type getCurrentType() const { return _currentType; }
    CraftTutorial* getTutorialCursor() const { return _tutorialCursor; }
    platform::Sprite* getObjectMoveArea() const { return _objectMoveArea; }
    // The pen of the test play's drawing hint, or null.
    Feather* getFeather() const { return _feather; }

private:
    CraftTutorialManager() = default;
    static AbstractGameScene* playSceneOf(platform::Scene* scene);
    void makeLevelSize(AbstractGameScene* scene);
    void startAnimation();
    void removeLevelLayer();
    CraftTutorial* newCursor(craft::tutorial::Type type);

    craft::tutorial::Type _currentType = craft::tutorial::NONE;
    CraftTutorial* _tutorialCursor = nullptr;
    platform::Sprite* _objectMoveArea = nullptr;
    Feather* _feather = nullptr;
    platform::Sprite* _playImage = nullptr;
    platform::LayerColor* _levelLayer = nullptr;
    bool _moveFinished = false;
};
