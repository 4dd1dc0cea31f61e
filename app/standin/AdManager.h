#pragma once

#include <functional>

namespace platform {
class Node;
}

// The game's ads until the online services are built. Preloads, the playing video and
// reward videos go through the core library's ad bridge; no ad identifiers are set up, and no
// interstitial is due unless its answers were set, the way the ad services will give them.
class AdManager {
public:
    // Where an interstitial may show: a retried play, a result screen.
    enum Spot : int { PLAY = 0, RESULT = 1 };
    struct InterstitialAnswers {
        bool due = false;
        bool shown = false;
    };

    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    static AdManager* getInstance();

    void initialize() {}
    void preloadInterstitial() const;
    void preloadVideo() const;
    bool isVideoPlaying() const;

    void setInterstitialAnswers(const InterstitialAnswers& answers) { _interstitial = answers; }
    bool canShowInterstitial(Spot) const { return _interstitial.due; }
    // Calls back at once with the node and whether the ad was shown.
    void showInterstitial(platform::Node* node, Spot, const std::function<void(platform::Node*, bool)>& callback) const;

    // False also when the Java side does not answer.
    bool canShowVideo() const;
    // Shows a reward video; the callback gets on the engine thread whether it was watched
    // to the end. A later call replaces a waiting callback.
    void showVideo(const std::function<void(bool watched)>& callback);

private:
    AdManager() = default;

    InterstitialAnswers _interstitial;
};
