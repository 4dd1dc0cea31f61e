/*
 * Wraps the platform sign-in so that the stored profile is completed before the caller hears the
 * answer.
 */
#include "player/standin/GamePlatformUtil.h"

#include "core/DeviceUtils.h"
#include "core/bridge/GamePlatformManager.h"
#include "core/localize/Country.h"
#include "player/UserDataManager.h"

namespace {

void connected(bool signedIn, const std::function<void(bool)>& callback)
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
    // Runs after the profile is filled in, so a callback that reads the country code or name sees
    // the new values; a failed sign-in reaches it too, as false.
    if (callback) {
        callback(signedIn);
    }
}

} // namespace

void GamePlatformUtil::connect(const std::function<void(bool)>& callback)
{
    zf::core::GamePlatformManager::getInstance()->connect(
        [callback](bool signedIn) { connected(signedIn, callback); });
}
