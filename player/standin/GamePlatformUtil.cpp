#include "player/standin/GamePlatformUtil.h"

#include "core/DeviceUtils.h"
#include "core/JNIUtils.h"
#include "core/SafeCallback.h"
#include "core/localize/Country.h"
#include "player/UserDataManager.h"
#include "player/standin/GamePlatformManager.h"

namespace {

std::function<void(bool)>& waitingCallback()
{
    static std::function<void(bool)> callback;
    return callback;
}

void connected(bool signedIn)
{
    if (signedIn) {
        UserDataManager* user = UserDataManager::getInstance();
        if (!zf::core::Country::isValidCountryCode(user->getCountryCode())) {
            user->setCountryCode(zf::core::DeviceUtils::getCountryCode());
        }
        if (user->getName().empty()) {
            user->setName(zf::core::GamePlatformManager::getInstance()->getName());
        }
    }
    const std::function<void(bool)> callback = std::move(waitingCallback());
    waitingCallback() = nullptr;
    if (callback) {
        callback(signedIn);
    }
}

void onConnect(platform::JNIEnv*, platform::jobject, bool signedIn)
{
    zf::core::SafeCallback::run([signedIn] { connected(signedIn); });
}

} // namespace

void GamePlatformUtil::connect(const std::function<void(bool)>& callback)
{
    waitingCallback() = callback;
    zf::core::JNIUtils::registerNativeCallBack(zf::core::GamePlatformManager::CLASS_NAME, "nativeConnectCallback",
                                               zf::core::JNIUtils::NativeMethodSignature::BOOLEAN, &onConnect);
    zf::core::JNIUtils::callStaticVoidMethod(zf::core::GamePlatformManager::CLASS_NAME, "signIn");
}
