#pragma once

#include <functional>

namespace platform {
class Node;
}

// The ads a play scene asks for, with the least behaviour until the online services are
// built: nothing is preloaded, no interstitial is ever due and no reward video is shown.
class PlayAds {
public:
    enum Spot : int { PLAY = 0, RESULT = 1 };

    PlayAds() = delete;
    static void preloadInterstitial() {}
    static void preloadVideo() {}
    static bool canShowInterstitial(Spot) { return false; }
    // Calls back at once with the node and "not shown".
    static void showInterstitial(platform::Node* node, Spot, const std::function<void(platform::Node*, bool)>& callback)
    {
        if (callback) {
            callback(node, false);
        }
    }
    // Calls back at once with "not watched".
    static void showVideo(const std::function<void(bool)>& callback)
    {
        if (callback) {
            callback(false);
        }
    }
};
