#pragma once

// Whether a reward video can be shown now, asked of the ad bridge until the online
// services are built.
class RewardVideoAds {
public:
    RewardVideoAds() = delete;
    static bool canShowVideo();
};
