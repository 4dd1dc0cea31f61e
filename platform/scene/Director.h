#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

#include <functional>

namespace platform {

class ActionManager;
class EventDispatcher;
class GLView;
class RenderHost;
class Scene;
class Scheduler;
class TextureCache;

// Runs the scenes, one frame per runFrame call:
//   1. the scheduler tick (actions first, then updates, timers, the hand-off queue);
//   2. the switch to a pending next scene;
//   3. visit and render of the running scene through the render host;
//   4. present, then the autorelease pool drains.
class Director : public Ref {
public:
    static constexpr int DEFAULT_TARGET_PLATFORM = 3;

    static Director* getInstance();
    // Frees the director and what it owns; the next getInstance makes a fresh one.
    static void destroyInstance();
    // From any thread: the work runs on the engine thread in the scheduler's next tick.
    // Work handed over while the director is being destroyed is let go on the engine
    // thread once it has gone, never queued into the dying scheduler.
    static void runInEngineThread(std::function<void()> work);

    // Differs from that of every other director made in the process.
    unsigned int getSerial() const { return _serial; }

    GLView* getOpenGLView() const { return _openGLView; }
    void setOpenGLView(GLView* view);
    // Not owned.
    void setRenderHost(RenderHost* host) { _renderHost = host; }
    RenderHost* getRenderHost() const { return _renderHost; }
    // Not owned; set by the render module.
    void setTextureCache(TextureCache* cache) { _textureCache = cache; }
    TextureCache* getTextureCache() const { return _textureCache; }

    void setDisplayStats(bool displayStats) { _displayStats = displayStats; }
    bool isDisplayStats() const { return _displayStats; }
    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }

    // While stopped, runFrame does nothing.
    void startAnimation() { _animating = true; }
    void stopAnimation() { _animating = false; }
    bool isAnimating() const { return _animating; }
    // While paused, frames render but the scheduler does not tick.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    // The first scene; it enters at the start of the next frame.
    void runWithScene(Scene* scene);
    // Makes the scene the next one; the switch happens in the next frame, after the
    // tick and before rendering. Null is ignored.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }

    void runFrame(float dt);
    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    // Ends the program: asks the view to close.
    void end();

    // Window size in design units (the view's design size; 1136 × 640 without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    int getTargetPlatform() const { return _targetPlatform; }
    void setTargetPlatform(int platform) { _targetPlatform = platform; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

private:
    Director();
    ~Director() override;

    void switchToNextScene();
    void render();

    const unsigned int _serial;
    GLView* _openGLView = nullptr;
    RenderHost* _renderHost = nullptr;
    TextureCache* _textureCache = nullptr;
    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _displayStats = false;
    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    bool _paused = false;
    float _deltaTime = 0.0f;
    unsigned int _totalFrames = 0;
    int _targetPlatform = DEFAULT_TARGET_PLATFORM;
};

} // namespace platform
