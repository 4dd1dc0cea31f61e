#include "app/main/LocalServiceLaunch.h"

#include "platform/bridge/JavaStandIns.h"
#include "platform/storage/FileUtils.h"
#include "player/web/PlinkoraRequest.h"
#include "service/cloud/StorageHost.h"
#include "tools/game_service/LocalGameService.h"

#include <cstdio>
#include <exception>

LocalServiceLaunch::LocalServiceLaunch() = default;

// Defined here because destroying the unique_ptr needs the complete LocalGameService type, which
// the header only declares.
LocalServiceLaunch::~LocalServiceLaunch() = default;

void LocalServiceLaunch::start(platform::JavaStandIns& standIns)
{
    const std::string folder = platform::FileUtils::getInstance()->getWritablePath() + FOLDER;
    try {
        _service = std::make_unique<game_service::LocalGameService>(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plinkora: the local game web service did not start (%s); playing offline\n",
                     error.what());
        return;
    }
    if (!_service->notice().empty()) {
        std::fprintf(stderr, "plinkora: %s\n", _service->notice().c_str());
    }
    PlinkoraRequest::API_DOMAIN = _service->domain();
    PlinkoraRequest::PINS_CERTIFICATE = true;
    PlinkoraRequest::PINNED_CERTIFICATE_FILE = _service->certificateFile();
    StorageHost::pointAt(_service->domain(), _service->certificateFile());
    standIns.objectStorage().setBucketFolder(_service->uploadsFolder());
    standIns.gameServices().setConnected(true);
    standIns.gameServices().setPlayerId(PLAYER_ID);
    // The sync finds no newer save on the platform, after which the game logs in to the service.
    standIns.gameServices().setSyncAnswer(platform::ScriptedAnswer<bool>::atOnce(false));
}
