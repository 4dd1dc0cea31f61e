#pragma once

#include "core/bridge/AdManager.h"

#include <functional>

// The game's ads: around every full-screen ad the music stops and the loading overlay
// covers the screen; when it ends the overlay goes and the main music plays again.
class AdManager : public zf::core::AdManager {
public:
    static AdManager* manager;

    // Installs the game's instance as the core's, so the bridge's answers reach it.
    static AdManager* getInstance();
    ~AdManager() override;

    // Sets up the interstitial unit and the reward videos of the game's ad account.
    void initialize();

    void showInterstitial(const std::function<void(bool)>& callback) override;
    // Without a network the callback gets false at once and nothing else happens.
    void showVideo(const std::function<void(bool)>& callback) override;

private:
    AdManager() = default;

    static void beginFullScreenAd();
    static void endFullScreenAd();
};
