#include "app/standin/EveryplayManager.h"

#include "app/UserDefaultUtil.h"
#include "core/DeviceUtils.h"
#include "core/JNIUtils.h"
#include "core/StringUtils.h"

#include <array>

EveryplayManager* EveryplayManager::getInstance()
{
    static EveryplayManager instance;
    return &instance;
}

void EveryplayManager::initialize()
{
    if (!zf::core::JNIUtils::callStaticBoolMethod(CLASS_NAME, "isSupported")) {
        UserDefaultUtil::setBoolForKey(user_default::Key::RECORDING_ENABLED, false);
    }
}

bool EveryplayManager::isDeprecatedDevice() const
{
    static const std::array<const char*, 1> models = {"Nexus 10"};
    static const std::array<const char*, 1> makers = {"samsung"};
    const std::string model = zf::core::DeviceUtils::getModel();
    const std::string maker = zf::core::StringUtils::tolower(zf::core::DeviceUtils::getManufacturer());
    for (const char* entry : models) {
        if (zf::core::StringUtils::hasPrefix(model, entry)) {
            return true;
        }
    }
    for (const char* entry : makers) {
        if (zf::core::StringUtils::hasPrefix(maker, entry)) {
            return true;
        }
    }
    return false;
}
