#pragma once

#include "select/standin/CoreAdManager.h"

#include <functional>

// The game's reward videos, until the online services are built: no video is ever
// watched, so every request is answered at once with false.
class AdManager : public zf::core::AdManager {
public:
    static AdManager* getInstance();

    // No ad identifiers are set up yet.
    void initialize() {}
    void preloadInterstitial();
    // Asked of the ad bridge.
    bool isVideoPlaying() const;

    void showVideo(const std::function<void(bool watched)>& callback);

private:
    AdManager() = default;
};
