/*
 * Wraps the core's interstitial and video ads so that sound and loading overlay are switched
 * before the ad and switched back when its answer arrives. beginFullScreenAd and endFullScreenAd
 * are a pair: a path that begins an ad must also end it, or the overlay stays up and the music
 * off.
 */
#include "service/ads/AdManager.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/SoundManager.h"
#include "core/web/NetworkManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/actions/CallFunc.h"
#include "platform/scene/actions/Sequence.h"
#include "service/ServiceSettings.h"
#include "ui/loading/LoadingManager.h"

AdManager* AdManager::manager = nullptr;

AdManager* AdManager::getInstance()
{
    if (manager == nullptr) {
        manager = new AdManager();
        // The core's previous instance is destroyed before this one takes its place, so no pointer
        // to it may be kept across the first call.
        delete zf::core::AdManager::manager;
        zf::core::AdManager::manager = manager;
    }
    return manager;
}

AdManager::~AdManager() = default;

void AdManager::initialize()
{
    setupInterstitial(service_settings::AD_INTERSTITIAL_UNIT_ID);
    setupVideo(service_settings::AD_VIDEO_APP_ID, service_settings::AD_VIDEO_APP_KEY);
}

void AdManager::beginFullScreenAd()
{
    SoundManager* sound = SoundManager::getInstance();
    sound->stopBGM();
    sound->stash();
    LoadingManager::getInstance()->startLoading();
}

void AdManager::endFullScreenAd()
{
    LoadingManager::getInstance()->stopLoading();
    SoundManager* sound = SoundManager::getInstance();
    sound->restore();
    sound->playBGM(Sound::BGM::MAIN);
}

void AdManager::showInterstitial(const std::function<void(bool)>& callback)
{
    beginFullScreenAd();
    zf::core::AdManager::showInterstitial([callback](bool shown) {
        // Ending comes before the callback, so a loading or music change the callback starts is
        // not undone here.
        endFullScreenAd();
        if (callback) {
            callback(shown);
        }
    });
}

void AdManager::showVideo(const std::function<void(bool)>& callback)
{
    // Checked before beginFullScreenAd, so this early return has nothing to undo.
    if (zf::core::NetworkManager::getInstance()->getCurrentStatus() == 0) {
        if (callback) {
            callback(false);
        }
        return;
    }
    beginFullScreenAd();
    zf::core::AdManager::showVideo([callback](bool watched) {
        // Captured by value, since the action may run after the ad's answer has returned.
        const auto onVideoFinished = [callback, watched] {
            endFullScreenAd();
            AnalyticsUtil::sendEvent(analytics::event::ad::WATCH_VIDEO, watched);
            if (callback) {
                callback(watched);
            }
        };
        // The rest runs in the running scene's next action step.
        if (platform::Scene* running = platform::Director::getInstance()->getRunningScene()) {
            running->runAction(platform::Sequence::create(platform::CallFunc::create(onVideoFinished)));
        } else {
            onVideoFinished();
        }
    });
}
