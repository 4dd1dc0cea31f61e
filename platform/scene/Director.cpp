/*
 * Holds the process-wide director and takes it through each frame. Scene requests only fill a
 * pending slot, which runFrame empties at set points, so a scene is not torn down by a request
 * made inside its own update. Reading the instance is a plain atomic load, while creating it,
 * marking its destruction and handing it work from other threads share one mutex.
 */
#include "platform/scene/Director.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/EventDispatcher.h"
#include "platform/scene/GLView.h"
#include "platform/scene/RenderHost.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/actions/ActionManager.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace platform {

namespace {
std::atomic<Director*> g_director {nullptr};
// Guards making the director and handing work to it from other threads.
std::mutex g_instanceMutex;
// This flag and the list below are touched only with the mutex held, so neither needs to be
// atomic.
bool g_destroying = false;
std::vector<std::function<void()>> g_workDuringDestruction;
std::atomic<unsigned int> g_directorsMade {0};
constexpr Size DEFAULT_WIN_SIZE {1136.0f, 640.0f};
} // namespace

Director* Director::getInstance()
{
    // The acquire pairs with the release store, so a thread that sees the pointer also sees a
    // fully constructed director.
    Director* director = g_director.load(std::memory_order_acquire);
    if (director != nullptr) {
        return director;
    }
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Asked again under the lock, because another thread may have made the director since the
    // first check.
    if (g_director.load(std::memory_order_relaxed) == nullptr) {
        g_director.store(new Director(), std::memory_order_release);
    }
    return g_director.load(std::memory_order_relaxed);
}

void Director::destroyInstance()
{
    Director* director = g_director.load(std::memory_order_acquire);
    if (director == nullptr) {
        return;
    }
    {
        // The lock ends with this block: scenes leaving during the release may hand over work,
        // which takes the same mutex.
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        g_destroying = true;
    }
    // Stays the instance while it goes, so what its scenes ask for as they leave reaches
    // it rather than making a new director that nothing would destroy.
    director->release();
    // Declared outside the locked block so that the dropped functions are destroyed after the
    // mutex is free; destroying what they captured may hand over work again.
    std::vector<std::function<void()>> unrun;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        g_director.store(nullptr, std::memory_order_release);
        g_destroying = false;
        unrun.swap(g_workDuringDestruction);
    }
}

void Director::runInEngineThread(std::function<void()> work)
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_destroying) {
        g_workDuringDestruction.push_back(std::move(work));
        return;
    }
    Director* director = g_director.load(std::memory_order_relaxed);
    if (director == nullptr) {
        director = new Director();
        g_director.store(director, std::memory_order_release);
    }
    // Queued with the mutex still held, so destroyInstance cannot begin between finding the
    // director and using its scheduler.
    director->getScheduler()->performFunctionInEngineThread(std::move(work));
}

// Can run with the instance mutex held, so nothing called from here may ask for the instance or
// hand over engine work; the mutex is not recursive.
Director::Director()
    : _serial(++g_directorsMade), _scheduler(new Scheduler()), _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher())
{
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false);
}

Director::~Director()
{
    // The scene goes first, while the dispatcher, action manager and scheduler still exist for its
    // exit and cleanup to call on.
    _eventDispatcher->setSceneGraphRoot(nullptr);
    safeRelease(_nextScene);
    if (_runningScene != nullptr) {
        _runningScene->onExit();
        _runningScene->cleanup();
        safeRelease(_runningScene);
    }
    _scheduler->unscheduleUpdate(_actionManager);
    safeRelease(_openGLView);
    safeRelease(_actionManager);
    safeRelease(_eventDispatcher);
    safeRelease(_scheduler);
}

void Director::setOpenGLView(GLView* view)
{
    assignRetained(_openGLView, view);
}

void Director::runWithScene(Scene* scene)
{
    if (_runningScene != nullptr) {
        replaceScene(scene);
        return;
    }
    if (scene != nullptr) {
        assignRetained(_nextScene, scene);
    }
}

void Director::replaceScene(Scene* scene)
{
    if (scene != nullptr && scene != _runningScene) {
        // A second request before the switch replaces the first rather than queuing behind it.
        assignRetained(_nextScene, scene);
    }
}

void Director::runFrame(float dt)
{
    if (!_animating) {
        return;
    }
    _deltaTime = dt;
    if (_runningScene == nullptr && _nextScene != nullptr) {
        switchToNextScene(); // the first scene enters at the start of its first frame
    }
    if (!_paused) {
        _scheduler->update(dt);
    }
    // Outside the pause check, so a paused director still changes scenes.
    if (_nextScene != nullptr) {
        switchToNextScene();
    }
    render();
    _scheduler->endFrame();
    // Drained after drawing, so objects autoreleased in the tick or the switch last through the
    // frame.
    AutoreleasePool::getInstance().drain();
    ++_totalFrames;
}

void Director::switchToNextScene()
{
    Scene* next = _nextScene; // the reference moves to _runningScene
    // Emptied before the scene hooks run, so a replaceScene made inside one is kept for a later
    // switch.
    _nextScene = nullptr;
    Scene* previous = _runningScene;
    // A transition takes over the outgoing scene's exit and the incoming scene's
    // entrance (it entered the incoming scene when it started); the director handles
    // only the scenes on the other side of it.
    bool enteredByTransition = previous != nullptr && previous->isTransition() && next->isRunning();
    // Going from A to B through a transition T takes two switches. At the first, T is next, so A
    // is not exited here and T is entered. At the second, T is previous and B already runs, so T
    // is exited and B is not entered twice.
    if (previous != nullptr && !next->isTransition()) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        previous->cleanup();
    }
    // Set before the entrance hooks, so a scene asking for the running scene in onEnter gets
    // itself.
    _runningScene = next;
    _eventDispatcher->setSceneGraphRoot(next);
    if (!enteredByTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    safeRelease(previous);
}

void Director::render()
{
    // Without a render host the scene is still visited, with a null renderer.
    Renderer* renderer = _renderHost != nullptr ? _renderHost->beginFrame() : nullptr;
    if (_runningScene != nullptr) {
        _runningScene->visit(renderer, AffineTransform::IDENTITY, 0);
    }
    if (_renderHost != nullptr) {
        _renderHost->endFrame();
        _renderHost->present();
    }
}

void Director::end()
{
    if (_openGLView != nullptr) {
        _openGLView->end();
    }
}

Size Director::getWinSize() const
{
    return _openGLView != nullptr ? _openGLView->getDesignResolutionSize() : DEFAULT_WIN_SIZE;
}

Size Director::getVisibleSize() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleSize() : DEFAULT_WIN_SIZE;
}

Vec2 Director::getVisibleOrigin() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

} // namespace platform
