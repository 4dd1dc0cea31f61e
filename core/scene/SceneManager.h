#pragma once

#include "core/Uncopyable.h"
#include "core/scene/SceneTransitionData.h"

#include <functional>
#include <vector>

namespace platform {
class Scene;
class TransitionScene;
} // namespace platform

namespace zf {
namespace core {

class Scene;

// Starts the first scene and replaces the running one through a transition; passes the
// application's background and foreground events on to the running scene and runs the
// actions registered for the next return to the foreground once.
class SceneManager : private Uncopyable {
public:
    static SceneManager* getInstance();

    // The first scene, without a transition.
    void run(Scene* scene);
    // Through the default transition (a one-second cross-fade unless changed).
    void replaceScene(Scene* scene);
    // When no transition can be built for the data the running scene stays.
    void replaceScene(Scene* scene, const SceneTransitionData& data);
    // The transition (autoreleased) into any engine scene, or null for a kind outside 0 to 33,
    // a Custom kind without a function, or a transition that cannot be built.
    platform::TransitionScene* createTransition(platform::Scene* scene, const SceneTransitionData& data) const;

    void setDefaultTransition(const SceneTransitionData& data) { _defaultTransition = data; }
    const SceneTransitionData& getDefaultTransition() const { return _defaultTransition; }

    // Runs once, in a later frame, after the next foreground event.
    void setApplicationEnterAction(const std::function<void()>& action);
    void setBackgroundActionEnabled(bool enabled) { _backgroundActionEnabled = enabled; }
    void setForegroundActionEnabled(bool enabled) { _foregroundActionEnabled = enabled; }

    // Tell the running scene when it is one of ours (not while a transition runs).
    // The foreground also runs the enter actions in a later frame, even when the
    // scene is not told.
    void onEnterBackground();
    void onEnterForeground();

private:
    SceneManager();

    void runEnterActions();

    SceneTransitionData _defaultTransition;
    bool _backgroundActionEnabled = true;
    bool _foregroundActionEnabled = true;
    std::vector<std::function<void()>> _enterActions;
};

} // namespace core
} // namespace zf
