/*
 * Keeps one resolved copy of the remote status file and hands out records from it. A download
 * parses the body into a StatusRawData, resolves that into a StatusData and swaps it in. A failure
 * with nothing kept registers the manager as a network observer, so that didChangeStatus can try
 * again. The downloading flag holds overlapping downloads back, and the shared alive flag guards
 * answers that outlast the manager.
 */
#include "service/status/StatusManager.h"

#include "core/web/NetworkManager.h"
#include "service/cloud/StorageHost.h"

#include <memory>

namespace {

constexpr const char* STATUS_FILE_PATH = "resources/status.json";

std::unique_ptr<StatusManager>& instance()
{
    // Made first, the network manager outlives this one, which leaves its observers at its end.
    zf::core::NetworkManager::getInstance();
    static std::unique_ptr<StatusManager> manager;
    return manager;
}

} // namespace

StatusManager* StatusManager::getInstance()
{
    if (!instance()) {
        // The constructor is private, which rules out std::make_unique here.
        instance().reset(new StatusManager());
    }
    return instance().get();
}

void StatusManager::destroyInstance()
{
    instance().reset();
}

StatusManager::~StatusManager()
{
    *alive = false;
    if (observingNetwork) {
        zf::core::NetworkManager::getInstance()->removeObserver(this);
    }
    platform::safeRelease(statusData);
}

void StatusManager::download()
{
    // Without an address nothing would answer; the manager stays idle for a later try.
    const std::string address = StorageHost::getBucketUrl() + STATUS_FILE_PATH;
    if (downloading || StorageHost::getBaseUrl().empty()) {
        return;
    }
    // Address and certificate are static settings of the core manager, so they must be in place
    // before downloadResource runs.
    zf::core::StatusManager::RESOURCE_URL = address;
    zf::core::StatusManager::SERVER_CERTIFICATE_PATH = StorageHost::getCertificatePath();
    // Raised before the call: should an answer arrive inside it, the handler's reset to false is
    // not overwritten afterwards.
    downloading = true;
    zf::core::StatusManager::getInstance()->downloadResource(
        [](const rapidjson::Document& document) -> zf::core::StatusData* { return StatusRawData::create(document); },
        [this, live = alive](zf::core::StatusData* downloaded) {
            // The lambda holds its own share of the flag, so this test is valid even when `this`
            // no longer is.
            if (*live) {
                onStatusDownloaded(downloaded);
            }
        },
        [this, live = alive](int code) {
            if (*live) {
                onStatusDownloadFailed(code);
            }
        });
}

void StatusManager::onStatusDownloaded(zf::core::StatusData* downloaded)
{
    // Cleared ahead of the early returns, or an unusable answer would block later downloads.
    downloading = false;
    const auto* raw = dynamic_cast<StatusRawData*>(downloaded);
    // A null or foreign object ends here, and the data kept from an earlier download stays in use.
    if (raw == nullptr) {
        return;
    }
    StatusData* resolved = StatusData::create(*raw);
    if (resolved == nullptr) {
        return;
    }
    // This reference is given back by the next successful download or by the destructor.
    resolved->retain();
    platform::safeRelease(statusData);
    statusData = resolved;
    if (observingNetwork) {
        zf::core::NetworkManager::getInstance()->removeObserver(this);
        observingNetwork = false;
    }
}

void StatusManager::onStatusDownloadFailed(int)
{
    downloading = false;
    // With older data kept, a failure registers no observer.
    if (statusData == nullptr) {
        zf::core::NetworkManager::getInstance()->addObserver(this);
        observingNetwork = true;
    }
}

void StatusManager::didChangeStatus(zf::core::Network::Status status)
{
    if (status != 0) {
        download();
    }
}

// Returned by value, as in the getters below, so a caller's record survives the release of
// statusData by a later download.
StatusData::HouseAd StatusManager::getHouseAd() const
{
    return statusData != nullptr ? statusData->getHouseAd() : StatusData::HouseAd();
}

StatusData::Information StatusManager::getInformation() const
{
    return statusData != nullptr ? statusData->getInformation() : StatusData::Information();
}

StatusData::Version StatusManager::getVersion() const
{
    return statusData != nullptr ? statusData->getVersion() : StatusData::Version();
}

StatusData::Review StatusManager::getReview() const
{
    return statusData != nullptr ? statusData->getReview() : StatusData::Review();
}

StatusData::InterstitialAd StatusManager::getInterstitialAd() const
{
    return statusData != nullptr ? statusData->getInterstitialAd() : StatusData::InterstitialAd();
}
