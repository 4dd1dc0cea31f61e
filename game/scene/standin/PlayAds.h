#pragma once

#include <functional>

namespace platform {
class Node;
}

// The ads the play and result scenes ask for, with the least behaviour until the online
// services are built: nothing is preloaded and no interstitial is due (the interstitial
// answers may be set, the way the ad services will give them); reward videos are asked
// of the ad bridge.
class PlayAds {
public:
    static constexpr const char* AD_CLASS = "jp/co/zofarin/libzfcore/ad/AdManager";

    enum Spot : int { PLAY = 0, RESULT = 1 };
    struct Answers {
        bool interstitialDue = false;
        bool interstitialShown = false;
    };

    PlayAds() = delete;
    static void setAnswers(const Answers& given) { answers() = given; }
    static void preloadInterstitial() {}
    static void preloadVideo() {}
    static bool canShowInterstitial(Spot) { return answers().interstitialDue; }
    // Calls back at once with the node and whether the ad was shown.
    static void showInterstitial(platform::Node* node, Spot, const std::function<void(platform::Node*, bool)>& callback)
    {
        if (callback) {
            callback(node, answers().interstitialShown);
        }
    }
    static bool canShowVideo();
    // Shows a reward video; the callback gets on the engine thread whether it was watched
    // to the end. A later call replaces a waiting callback.
    static void showVideo(const std::function<void(bool)>& callback);

private:
    static Answers& answers()
    {
        static Answers current;
        return current;
    }
};
