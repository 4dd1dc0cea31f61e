#include "app/standin/EveryplayManager.h"

#include "app/UserDefaultUtil.h"
#include "app/standin/VideoThumbnail.h"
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

bool EveryplayManager::isSupported() const
{
    return zf::core::JNIUtils::callStaticBoolMethod(CLASS_NAME, "isSupported") && !isDeprecatedDevice();
}

bool EveryplayManager::isRecording() const
{
    return zf::core::JNIUtils::callStaticBoolMethod(CLASS_NAME, "isRecording");
}

void EveryplayManager::startAutoRecording(const std::function<void(bool started)>& callback) const
{
    if (callback) {
        callback(false);
    }
}

void EveryplayManager::startManualRecording(const std::function<void(bool started)>& callback) const
{
    startAutoRecording(callback);
}

void EveryplayManager::showPlatform() const { zf::core::JNIUtils::callStaticVoidMethod(CLASS_NAME, "showPlatform"); }

// Nothing this manager started can be stopped; answering "stopped" would have a caller
// that retries a refused start retry for ever.
void EveryplayManager::stopRecording(const std::function<void(bool stopped)>& callback) const
{
    if (callback) {
        callback(false);
    }
}

void EveryplayManager::showRecordedVideo(const std::function<void(bool shown)>& callback) const
{
    if (callback) {
        callback(false);
    }
}

VideoThumbnail* EveryplayManager::createThumbnail() const { return VideoThumbnail::create(_thumbnailFrames); }
