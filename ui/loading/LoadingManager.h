#pragma once

#include "core/Uncopyable.h"

class LoadingLayer;

namespace platform {
class ActionManager;
}

// Owns the one loading overlay and counts nested loads, so that overlapping operations
// keep one overlay up until the last of them ends.
class LoadingManager : private zf::core::Uncopyable {
public:
    // The first call under each director builds the overlay: "loading_ball.png" must be
    // loaded by then.
    static LoadingManager* getInstance();

    // Shows the overlay on the running scene unless it is shown; one more level.
    void startLoading();
    // One level less; hides the overlay when none is left. Surplus stops are harmless.
    void stopLoading();

    int getNestingCount() const { return _nestingCount; }
    LoadingLayer* getOverlay() const { return _overlay; }
    bool isShown() const;

private:
    LoadingManager() = default;
    ~LoadingManager();
    // Nodes run on the director they were made under: a new director gets a new overlay.
    void followDirector();
    void dropOverlay();
    // The scene that held the overlay went away: start afresh.
    void overlayExited();

    int _nestingCount = 0;
    LoadingLayer* _overlay = nullptr;
    // The action manager of the director the overlay was made under, kept alive with it.
    platform::ActionManager* _actionManager = nullptr;
};
