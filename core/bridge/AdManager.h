#pragma once

#include "core/Uncopyable.h"
#include "core/bridge/PendingCallback.h"

#include <functional>
#include <string>

namespace zf {
namespace core {

// The ad network on the Java side: banners, interstitials and reward videos. Every
// operation is virtual; the game installs its own subclass in `manager` (deleting the
// stored one), and the answers of the Java side reach that instance. Engine thread only.
class AdManager : private Uncopyable {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/ad/AdManager";

    // Passed to the Java side as its value.
    enum BannerPosition : int { TOP = 0, BOTTOM = 1 };

    // The process-wide instance; null until the first getInstance() or an installed subclass.
    static AdManager* manager;

    // Creates a base instance when none is installed.
    static AdManager* getInstance();

    virtual ~AdManager() = default;

    virtual void setupBanner(const std::string& adUnitId);
    virtual void preloadBanner();
    virtual void showBanner(BannerPosition position);
    virtual void hideBanner();
    virtual void setupInterstitial(const std::string& adUnitId);
    // Nothing when an interstitial is ready already.
    virtual void preloadInterstitial();
    virtual bool canShowInterstitial() const;
    // The callback replaces a waiting one and gets whether the ad was shown.
    virtual void showInterstitial(const std::function<void(bool)>& callback);
    virtual void setupVideo(const std::string& appId, const std::string& appKey);
    virtual void preloadVideo();
    virtual bool canShowVideo() const;
    // The callback replaces a waiting one and gets whether the video was watched.
    virtual void showVideo(const std::function<void(bool)>& callback);
    virtual bool isVideoPlaying() const;

    // The answers, on the engine thread: the waiting callback once, then the slot is empty.
    void callInterstitialAdFinishCallback(bool shown);
    void callVideoAdFinishCallback(bool watched);

protected:
    AdManager() = default;

private:
    PendingCallback<bool> _videoAdFinishCallback;
    PendingCallback<bool> _interstitialAdFinishCallback;
};

} // namespace core
} // namespace zf
