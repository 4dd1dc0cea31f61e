#include "service/GamePlatformUtil.h"

#include "core/DeviceUtils.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/localize/Country.h"
#include "player/data/UserDataManager.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void(bool)>>& waitingCallbacks()
{
    static std::vector<std::function<void(bool)>> callbacks;
    return callbacks;
}

void onConnected(bool signedIn)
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
    const std::vector<std::function<void(bool)>> callbacks = std::move(waitingCallbacks());
    waitingCallbacks().clear();
    for (const auto& callback : callbacks) {
        if (callback) {
            callback(signedIn);
        }
    }
}

} // namespace

void GamePlatformUtil::connect(const std::function<void(bool)>& callback)
{
    // Every call signs in anew, so a sign-in that never answers does not block later ones;
    // the first answer reaches every caller still waiting.
    waitingCallbacks().push_back(callback);
    zf::core::GamePlatformManager::getInstance()->connect(onConnected);
}
