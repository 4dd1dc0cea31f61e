#pragma once

#include "core/web/NetworkStatusObserver.h"
#include "core/web/StatusManager.h"
#include "service/status/StatusData.h"

#include <memory>

// The game's copy of the remote status file. Downloaded at start-up and on every return
// to the foreground; after a failed download with nothing kept yet, the next change to a
// reachable network downloads again. Engine thread only.
class StatusManager : public zf::core::StatusManager, public zf::core::NetworkStatusObserver {
public:
    static StatusManager* getInstance();
    // Drops the process-wide manager with its data; the next getInstance() makes a new one.
    static void destroyInstance();
    ~StatusManager() override;

    // Starts a download unless one is under way.
    void download();
    bool isDownloading() const { return downloading; }

    // Copies of the kept records; the defaults while no status file was resolved.
    StatusData::HouseAd getHouseAd() const;
    StatusData::Information getInformation() const;
    StatusData::Version getVersion() const;
    StatusData::Review getReview() const;
    StatusData::InterstitialAd getInterstitialAd() const;

    void didChangeStatus(zf::core::Network::Status status) override;

private:
    StatusManager() = default;

    void onStatusDownloaded(zf::core::StatusData* downloaded);
    void onStatusDownloadFailed(int code);

    StatusData* statusData = nullptr;
    bool downloading = false;
    bool observingNetwork = false;
    // False once the manager is gone: an answer that comes later is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
