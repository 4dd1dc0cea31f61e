#include "app/standin/AdManager.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

#include <utility>

AdManager* AdManager::getInstance()
{
    static AdManager instance;
    return &instance;
}

void AdManager::preloadInterstitial() const
{
    zf::core::JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadInterstitial");
}

void AdManager::preloadVideo() const { zf::core::JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadVideo"); }

bool AdManager::isVideoPlaying() const
{
    return zf::core::JNIUtils::callStaticBoolMethod(CLASS_NAME, "isVideoPlaying");
}

void AdManager::showInterstitial(platform::Node* node, Spot,
                                 const std::function<void(platform::Node*, bool)>& callback) const
{
    if (callback) {
        callback(node, _interstitial.shown);
    }
}

bool AdManager::canShowVideo() const { return zf::core::JNIUtils::callStaticBoolMethod(CLASS_NAME, "canShowVideo"); }

void AdManager::showVideo(const std::function<void(bool watched)>& callback)
{
    _waitingVideoCallback = callback;
    zf::core::JNIUtils::registerNativeCallBack(CLASS_NAME, "nativeCallbackVideoAd",
                                               zf::core::JNIUtils::NativeMethodSignature::INT, &onVideoAd);
    zf::core::JNIUtils::callStaticVoidMethod(CLASS_NAME, "showVideo");
}

void AdManager::onVideoAnswered(bool watched)
{
    const std::function<void(bool)> callback = std::move(_waitingVideoCallback);
    _waitingVideoCallback = nullptr;
    if (callback) {
        callback(watched);
    }
}

void AdManager::onVideoAd(platform::JNIEnv*, platform::jobject, std::int32_t watched)
{
    zf::core::SafeCallback::run([watched] { getInstance()->onVideoAnswered(watched != 0); });
}
