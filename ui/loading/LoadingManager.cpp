/*
 * Keeps one retained overlay per director and puts it on the running scene when a load starts.
 * getInstance() compares the director's action manager with the stored one and, on a change,
 * rebuilds the overlay and resets the count. The overlay comes down through stopLoading() at the
 * last level, or through overlayExited() when its scene leaves the stage.
 */
#include "ui/loading/LoadingManager.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/actions/ActionManager.h"
#include "ui/loading/LoadingLayer.h"

using namespace platform;

LoadingManager* LoadingManager::getInstance()
{
    static LoadingManager instance;
    instance.followDirector();
    return &instance;
}

LoadingManager::~LoadingManager()
{
    dropOverlay();
}

void LoadingManager::followDirector()
{
    ActionManager* current = Director::getInstance()->getActionManager();
    if (current == _actionManager) {
        return;
    }
    dropOverlay();
    _actionManager = current;
    // While this reference is held, no new action manager can take the old one's address, so the
    // comparison above stays reliable.
    _actionManager->retain();
    _overlay = LoadingLayer::create();
    if (_overlay != nullptr) {
        _overlay->retain();
        _overlay->setExitCallback([this] { overlayExited(); });
    }
}

void LoadingManager::dropOverlay()
{
    _nestingCount = 0;
    if (_overlay != nullptr) {
        // Cleared first, so that the removal below does not call back into overlayExited().
        _overlay->setExitCallback(nullptr);
        if (_overlay->getParent() != nullptr) {
            _overlay->removeFromParentAndCleanup(false);
        }
    }
    safeRelease(_overlay);
    safeRelease(_actionManager);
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
            // The overlay can still hang on a scene that is not running, and a node must leave one
            // parent before it joins another.
            if (_overlay->getParent() != nullptr) {
                _overlay->removeFromParentAndCleanup(false);
            }
            scene->addChild(_overlay);
            _overlay->startAnimation();
        }
    }
    // Counted even when there was no scene to show the overlay on.
    ++_nestingCount;
}

void LoadingManager::stopLoading()
{
    if (--_nestingCount >= 1) {
        return;
    }
    // A surplus stop takes the count from 0 to -1; putting it back to 0 lets the next start count
    // to 1.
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
    // When this runs the overlay may have been shown again or already detached, hence both checks.
    Director::getInstance()->getScheduler()->performFunctionInEngineThread([overlay] {
        if (!overlay->isRunning() && overlay->getParent() != nullptr) {
            overlay->removeFromParentAndCleanup(false);
        }
    });
}
