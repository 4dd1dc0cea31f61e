#pragma once

#include "service/ads/AdSpot.h"

#include <functional>

namespace platform {
class Node;
}

// Whether an interstitial is due at a spot, from the player's progress, the status file
// and the play and result counters, and showing it.
class InterstitialAdProcedure {
public:
    InterstitialAdProcedure() = delete;

    static bool canShowInterstitial(ad::Spot spot);
    // Keeps the node alive until the callback; the counters the spot counts restart
    // after a shown interstitial.
    static void showInterstitial(platform::Node* node, ad::Spot spot,
                                 const std::function<void(platform::Node*, bool shown)>& callback);
};
