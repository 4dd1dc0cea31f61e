/*
 * Passes support, recording state, the service page and thumbnails to the core bridge, narrowing
 * support by a local list of excluded devices. Requests to start, stop or show a recording are
 * answered with false inside the call itself, so a callback has run before the call returns.
 */
#include "app/standin/EveryplayManager.h"

#include "app/UserDefaultUtil.h"
#include "core/DeviceUtils.h"
#include "core/StringUtils.h"
#include "core/bridge/EveryplayManager.h"

#include <array>

EveryplayManager* EveryplayManager::getInstance()
{
    static EveryplayManager instance;
    return &instance;
}

void EveryplayManager::initialize()
{
    // Writes the setting only to turn it off; on a supported device the player's stored choice
    // stays as it was.
    if (!zf::core::EveryplayManager::getInstance()->isSupported()) {
        UserDefaultUtil::setBoolForKey(user_default::Key::RECORDING_ENABLED, false);
    }
}

bool EveryplayManager::isDeprecatedDevice() const
{
    static const std::array<const char*, 1> models = {"Nexus 10"};
    static const std::array<const char*, 1> makers = {"samsung"};
    const std::string model = zf::core::DeviceUtils::getModel();
    // The maker is lowercased so that "Samsung" and "SAMSUNG" both match the list. The model keeps
    // its case, and as a prefix "Nexus 10" also covers longer names that begin with it.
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
    return zf::core::EveryplayManager::getInstance()->isSupported() && !isDeprecatedDevice();
}

bool EveryplayManager::isRecording() const
{
    return zf::core::EveryplayManager::getInstance()->isRecording();
}

void EveryplayManager::startAutoRecording(const std::function<void(bool started)>& callback) const
{
    // Calling an empty std::function throws, so a caller that wants no answer may pass one.
    if (callback) {
        callback(false);
    }
}

void EveryplayManager::startManualRecording(const std::function<void(bool started)>& callback) const
{
    startAutoRecording(callback);
}

void EveryplayManager::showPlatform() const { zf::core::EveryplayManager::getInstance()->showPlatform(); }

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

zf::core::video::Thumbnail* EveryplayManager::createThumbnail() const
{
    return zf::core::EveryplayManager::getInstance()->createThumbnail();
}
