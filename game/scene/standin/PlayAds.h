#pragma once

#include <functional>

namespace platform {
class Node;
}

// The ads the play and result scenes ask for, with the least behaviour until the online
// services are built: nothing is preloaded, no interstitial is due and no reward video
// is rewarded. The answers may be set, the way the ad services will give them.
class PlayAds {
public:
    enum Spot : int { PLAY = 0, RESULT = 1 };
    struct Answers {
        bool interstitialDue = false;
        bool interstitialShown = false;
        bool videoRewarded = false;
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
    // Calls back at once with whether the video earned its reward.
    static void showVideo(const std::function<void(bool)>& callback)
    {
        if (callback) {
            callback(answers().videoRewarded);
        }
    }

private:
    static Answers& answers()
    {
        static Answers current;
        return current;
    }
};
