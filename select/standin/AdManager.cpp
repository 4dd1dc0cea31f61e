/*
 * A single shared instance that answers video requests itself, calling back with false before
 * showVideo() returns, and forwards the other calls to static Java methods through JNI.
 */
#include "select/standin/AdManager.h"

#include "core/JNIUtils.h"

AdManager* AdManager::getInstance()
{
    static AdManager instance;
    return &instance;
}

void AdManager::showVideo(const std::function<void(bool watched)>& callback)
{
    if (callback) {
        callback(false);
    }
}

void AdManager::preloadInterstitial() { zf::core::JNIUtils::callStaticVoidMethod(CLASS_NAME, "preloadInterstitial"); }

bool AdManager::isVideoPlaying() const { return zf::core::JNIUtils::callStaticBoolMethod(CLASS_NAME, "isVideoPlaying"); }
