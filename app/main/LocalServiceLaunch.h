#pragma once

#include <memory>
#include <string>

namespace platform {
class JavaStandIns;
} // namespace platform

namespace game_service {
class LocalGameService;
} // namespace game_service

// The local game web service of a desktop run: started in the writable folder's
// "local_service/" on a free loopback port, with the game pointed at it, and stopped when
// this ends.
class LocalServiceLaunch {
public:
    // The player the stand-ins sign in by default; the seed's own stage and favourites are theirs.
    static constexpr const char* PLAYER_ID = "local-player";
    static constexpr const char* FOLDER = "local_service";

    LocalServiceLaunch();
    ~LocalServiceLaunch();
    LocalServiceLaunch(const LocalServiceLaunch&) = delete;
    LocalServiceLaunch& operator=(const LocalServiceLaunch&) = delete;

    // Starts the service and points the web API, the storage host and the uploads at it, with
    // its own certificate pinned, and signs the player in (a --platform file applied later
    // overrides the stand-ins); its saves' sync finds nothing newer, so the game logs in. A service that cannot start leaves the game offline with a
    // message on stderr.
    void start(platform::JavaStandIns& standIns);

private:
    std::unique_ptr<game_service::LocalGameService> _service;
};
