/*
 * Forwards preloads and video calls to the core ad bridge, while interstitials are answered from
 * values stored in this single instance.
 */
#include "app/standin/AdManager.h"

#include "core/bridge/AdManager.h"

AdManager* AdManager::getInstance()
{
    static AdManager instance;
    return &instance;
}

void AdManager::preloadInterstitial() const
{
    zf::core::AdManager::getInstance()->preloadInterstitial();
}

void AdManager::preloadVideo() const { zf::core::AdManager::getInstance()->preloadVideo(); }

bool AdManager::isVideoPlaying() const { return zf::core::AdManager::getInstance()->isVideoPlaying(); }

void AdManager::showInterstitial(platform::Node* node, Spot,
                                 const std::function<void(platform::Node*, bool)>& callback) const
{
    // Nothing is displayed: the callback runs before this returns, with the stored answer, false
    // until set. An empty callback is skipped, since calling it would throw.
    if (callback) {
        callback(node, _interstitial.shown);
    }
}

bool AdManager::canShowVideo() const { return zf::core::AdManager::getInstance()->canShowVideo(); }

void AdManager::showVideo(const std::function<void(bool watched)>& callback)
{
    zf::core::AdManager::getInstance()->showVideo(callback);
}
