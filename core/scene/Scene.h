#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Color.h"
#include "platform/scene/EventKeyboard.h"
#include "platform/scene/Scene.h"

namespace platform {
class Event;
class LayerColor;
} // namespace platform

namespace zf {
namespace core {

class SceneData;

// The base of every screen: a full-window background layer, the resources of its
// scene data from setup to exit, and the back key, which is ignored while a
// transition into or out of the scene runs.
class Scene : public platform::Scene, public Uncopyable {
public:
    // The background colour of every scene set up from now on.
    static void setDefaultBgColor(const platform::Color4B& color);

    ~Scene() override = 0;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onExitTransitionDidStart() override;
    // Same as init(nullptr).
    bool init() override;

    virtual bool init(SceneData* data);
    virtual bool initWithPhysics();
    // With a physics world of its own.
    virtual bool initWithPhysics(SceneData* data);
    // This scene only; the opacity stays that of the default colour.
    virtual void setBgColor(const platform::Color3B& color);
    // Told by the scene manager when the application leaves and re-enters the foreground.
    virtual void onEnterBackground();
    virtual void onEnterForeground();

protected:
    Scene() = default;

    virtual void setup(SceneData* data);
    virtual void loadResources() const;
    virtual void unloadResources() const;
    // Escape (the back key) and Backspace reach onAndroidBackKeyTouched outside transitions.
    virtual void onKeyReleased(platform::EventKeyboard::KeyCode keyCode, platform::Event* event);
    // Quits the application.
    virtual void onAndroidBackKeyTouched();

    // Retained from setup until exit.
    SceneData* sceneData = nullptr;
    platform::LayerColor* bgLayer = nullptr;
    bool inTransition = true;

private:
    static platform::Color4B defaultBgColor;

    // Exit's release of the scene data, also run when a scene that never exited goes.
    void releaseSceneData();
};

} // namespace core
} // namespace zf
