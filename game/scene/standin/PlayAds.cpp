/*
 * Passes ad requests to the Java side and brings the result of a reward video back to the caller.
 * A single slot holds the waiting callback between showVideo and the native answer.
 */
#include "game/scene/standin/PlayAds.h"

#include "core/JNIUtils.h"
#include "core/SafeCallback.h"

#include <cstdint>
#include <utility>

namespace {

std::function<void(bool)>& waitingVideoCallback()
{
    static std::function<void(bool)> callback;
    return callback;
}

void onVideoAd(platform::JNIEnv*, platform::jobject, std::int32_t watched)
{
    zf::core::SafeCallback::run([watched] {
        // The slot is emptied before the call, so a callback that asks for another video can store
        // its successor without having it wiped afterwards.
        const std::function<void(bool)> callback = std::move(waitingVideoCallback());
        waitingVideoCallback() = nullptr;
        if (callback) {
            callback(watched != 0);
        }
    });
}

} // namespace

bool PlayAds::canShowVideo() { return zf::core::JNIUtils::callStaticBoolMethod(AD_CLASS, "canShowVideo"); }

void PlayAds::showVideo(const std::function<void(bool)>& callback)
{
    // Callback and native method are in place before the ad starts, so an early answer finds both.
    waitingVideoCallback() = callback;
    zf::core::JNIUtils::registerNativeCallBack(AD_CLASS, "nativeCallbackVideoAd",
                                               zf::core::JNIUtils::NativeMethodSignature::INT, &onVideoAd);
    zf::core::JNIUtils::callStaticVoidMethod(AD_CLASS, "showVideo");
}
