/*
 * Shows one shared loading overlay on the running scene while work is in progress. startLoading()
 * and stopLoading() work in pairs over a common count, so nested work keeps the overlay up until
 * the last stop. The overlay's exit callback drops the count to zero and removes the overlay
 * later, on the engine thread.
 */
#include "ui/LoadingManager.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "ui/LoadingLayer.h"

using namespace platform;

LoadingManager* LoadingManager::getInstance()
{
    static LoadingManager instance;
    return &instance;
}

LoadingManager::LoadingManager() : _overlay(LoadingLayer::create())
{
    if (_overlay != nullptr) {
        // Keeps the overlay alive while no scene holds it.
        _overlay->retain();
        _overlay->setExitCallback([this] { overlayExited(); });
    }
}

LoadingManager::~LoadingManager()
{
    safeRelease(_overlay);
}

bool LoadingManager::isShown() const
{
    return _overlay != nullptr && _overlay->getParent() != nullptr && _overlay->isRunning();
}

void LoadingManager::startLoading()
{
    if (_overlay != nullptr && !isShown()) {
        Scene* scene = Director::getInstance()->getRunningScene();
        if (scene != nullptr) {
            if (_overlay->getParent() != nullptr) {
                _overlay->removeFromParentAndCleanup(false);
            }
            scene->addChild(_overlay);
            _overlay->startAnimation();
        }
    }
    // Counted even when no scene could take the overlay, so the matching stop still balances.
    ++_nestingCount;
}

void LoadingManager::stopLoading()
{
    // Two starts and one stop leave 1, and the overlay stays; the second stop reaches 0. A surplus
    // stop gives -1, which the reset below turns back into 0.
    if (--_nestingCount >= 1) {
        return;
    }
    _nestingCount = 0;
    if (_overlay != nullptr && _overlay->getParent() != nullptr) {
        _overlay->stopAnimation();
        _overlay->removeFromParentAndCleanup(false);
    }
}

void LoadingManager::overlayExited()
{
    _nestingCount = 0;
    _overlay->stopAnimation();
    // Not while the old scene walks its children; a scene that comes back later must
    // not bring a forgotten overlay with it.
    LoadingLayer* overlay = _overlay;
    Director::getInstance()->getScheduler()->performFunctionInEngineThread([overlay] {
        // Checked when the task runs, since startLoading() may have put the overlay on a running
        // scene by then.
        if (!overlay->isRunning() && overlay->getParent() != nullptr) {
            overlay->removeFromParentAndCleanup(false);
        }
    });
}
