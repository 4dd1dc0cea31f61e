#pragma once

#include "platform/bridge/StandIn.h"

#include <mutex>

namespace platform {

// "ad/AdManager": banners (logged), interstitials and reward videos.
class AdStandIn : public StandIn {
public:
    explicit AdStandIn(const Context& context);

    void setInterstitialReady(bool ready);
    // nativeCallbackInterstitialAd(shown) after showInterstitial.
    void setInterstitialAnswer(const ScriptedAnswer<int>& answer);
    void setVideoReady(bool ready);
    // nativeCallbackVideoAd(watched) after showVideo; isVideoPlaying is true until it fires.
    void setVideoAnswer(const ScriptedAnswer<int>& answer);
    bool isVideoPlaying() const;

private:
    mutable std::mutex _mutex;
    bool _interstitialReady = true;
    bool _videoReady = true;
    bool _videoPlaying = false;
    ScriptedAnswer<int> _interstitialAnswer = ScriptedAnswer<int>::atOnce(1);
    ScriptedAnswer<int> _videoAnswer = ScriptedAnswer<int>::atOnce(1);
};

} // namespace platform
