/*
 * Forwards ad operations to static Java methods and brings the results of interstitials and videos
 * back to the game. A show call stores the caller's callback, registers the native function that
 * will receive the answer, and then starts the ad. The answer passes through SafeCallback to the
 * manager, which gives it to the waiting callback. Interstitials and videos have separate slots,
 * so one kind's answer does not use up the other's callback.
 */
#include "core/bridge/AdManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

#include <cstdint>

namespace zf {
namespace core {

namespace {

void nativeCallbackInterstitialAd(platform::JNIEnv*, platform::jobject, std::int32_t result)
{
    // The result is copied, and the manager is looked up when the callback runs, so a subclass
    // installed in the meantime gets the answer. Any value other than 0 counts as shown, -1
    // included.
    SafeCallback::run([result] { AdManager::getInstance()->callInterstitialAdFinishCallback(result != 0); });
}

void nativeCallbackVideoAd(platform::JNIEnv*, platform::jobject, std::int32_t result)
{
    // Takes the same path as the interstitial answer, but ends in the video slot.
    SafeCallback::run([result] { AdManager::getInstance()->callVideoAdFinishCallback(result != 0); });
}

} // namespace

AdManager* AdManager::manager = nullptr;

AdManager* AdManager::getInstance()
{
    // An installed subclass makes this test fail, so the base instance does not replace it.
    if (manager == nullptr) {
        manager = new AdManager();
    }
    return manager;
}

void AdManager::setupBanner(const std::string& adUnitId)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setupBanner", adUnitId);
}

void AdManager::preloadBanner()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadBanner");
}

void AdManager::showBanner(BannerPosition position)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "showBanner", static_cast<int>(position));
}

void AdManager::hideBanner()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "hideBanner");
}

void AdManager::setupInterstitial(const std::string& adUnitId)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setupInterstitial", adUnitId);
}

void AdManager::preloadInterstitial()
{
    // The check is a virtual call, so a subclass that overrides canShowInterstitial also decides
    // whether this preload goes out.
    if (!canShowInterstitial()) {
        JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadInterstitial");
    }
}

bool AdManager::canShowInterstitial() const
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "canShowInterstitial");
}

void AdManager::showInterstitial(const std::function<void(bool)>& callback)
{
    // The callback is stored and the native function registered before the ad starts, so both are
    // in place for an early answer. Even an answer arriving during the Java call is left to a
    // scheduler tick and does not run the callback inside this method.
    _interstitialAdFinishCallback.set(callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackInterstitialAd", JNIUtils::NativeMethodSignature::INT,
                                     &nativeCallbackInterstitialAd);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "showInterstitial");
}

void AdManager::setupVideo(const std::string& appId, const std::string& appKey)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setupVideo", appId, appKey);
}

void AdManager::preloadVideo()
{
    // Unlike preloadInterstitial, this passes every call on without asking whether a video is
    // ready.
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadVideo");
}

bool AdManager::canShowVideo() const
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "canShowVideo");
}

void AdManager::showVideo(const std::function<void(bool)>& callback)
{
    // Storing comes first here too; a second showVideo before the answer drops the earlier
    // callback without calling it.
    _videoAdFinishCallback.set(callback);
    JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackVideoAd", JNIUtils::NativeMethodSignature::INT,
                                     &nativeCallbackVideoAd);
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "showVideo");
}

bool AdManager::isVideoPlaying() const
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isVideoPlaying");
}

void AdManager::callInterstitialAdFinishCallback(bool shown)
{
    _interstitialAdFinishCallback.answer(shown);
}

void AdManager::callVideoAdFinishCallback(bool watched)
{
    _videoAdFinishCallback.answer(watched);
}

} // namespace core
} // namespace zf
