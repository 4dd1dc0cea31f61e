#pragma once

#include "platform/bridge/StandIn.h"

#include <functional>
#include <mutex>

namespace platform {

// "ad/AdManager": banners (logged), interstitials and reward videos. A shown ad goes
// to the showAd hook with its scripted length and to endAd when its answer fires.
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
    void show(bool video, const ScriptedAnswer<int>& scripted) const;
    // Runs before each firing of the answer.
    std::function<void(const int&)> endShow() const;

    mutable std::mutex _mutex;
    bool _interstitialReady = true;
    bool _videoReady = true;
    bool _videoPlaying = false;
    ScriptedAnswer<int> _interstitialAnswer = ScriptedAnswer<int>::atOnce(1);
    ScriptedAnswer<int> _videoAnswer = ScriptedAnswer<int>::atOnce(1);
};

} // namespace platform
