/*
 * Drives a real status download against a loopback server. The text is registered before the
 * download starts, then director frames alternate with a check of the manager, whose instance is
 * dropped at both ends so no status passes between tests.
 */
#include "tests/support/ServedStatusFile.h"

#include "platform/scene/Director.h"
#include "service/cloud/AWSUtil.h"
#include "service/cloud/StorageHost.h"
#include "service/status/StatusManager.h"

#include <chrono>
#include <thread>

namespace test_support {

ServedStatusFile::ServedStatusFile() : _routes(_service, AWSUtil::S3_BUCKET)
{
    StatusManager::destroyInstance();
    StorageHost::pointAt(_routes.baseUrl(), TestWebService::pinnedCertificate() + ".crt");
}

ServedStatusFile::~ServedStatusFile()
{
    StatusManager::destroyInstance();
    StorageHost::pointAt("", "");
}

bool ServedStatusFile::use(const std::string& json)
{
    _routes.serveStatusFile(json);
    StatusManager* manager = StatusManager::getInstance();
    manager->download();
    // The limit is real time, while each frame tells the director 1/60 s has passed, however long
    // it took.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (manager->isDownloading()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        platform::Director::getInstance()->runFrame(1.0f / 60.0f);
        std::this_thread::yield();
    }
    return true;
}

} // namespace test_support
