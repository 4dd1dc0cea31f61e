#pragma once

#include "tools/game_service/FestivalRoutes.h"
#include "tools/game_service/ProfileRoutes.h"
#include "tools/game_service/StageServiceStore.h"
#include "tools/game_service/StorageRoutes.h"
#include "tools/game_service/WebService.h"

#include <string>

namespace game_service {

// The whole game web service on 127.0.0.1, for playing every online screen without the
// real one: the account, the game's global information with a running festival, the
// festival packs, the user stages, and the storage host's status file, its pictures and
// the uploaded objects. Everything it keeps lives in one folder: its own certificate and
// key, the store file and the uploads. The first start seeds it: a festival running for
// seven days from then, user stages in every folder, a notice and a house ad.
// Its time is the game's clock, so a headless run's festival runs out on the run's own time.
class LocalGameService {
public:
    static constexpr const char* STORE_FILE = "store.json";
    static constexpr const char* UPLOADS_FOLDER = "storage";
    static constexpr long long FESTIVAL_DAYS = 7;
    static constexpr int NOTICE_ID = 1;

    // Throws std::runtime_error when it cannot make its certificate or serve.
    explicit LocalGameService(const std::string& folder, int port = 0);

    std::string domain() const { return _service.domain(); }
    // The certificate file the game must pin for the domain.
    std::string certificateFile() const { return _certificate + ".crt"; }
    // Where uploads are kept, as "<folder>/<bucket>/<key>".
    std::string uploadsFolder() const { return _folder + "/" + UPLOADS_FOLDER; }
    // What was wrong with the store file when it had to be set aside; empty when it read well.
    const std::string& notice() const { return _store.notice(); }

    StageServiceStore& store() { return _store; }
    WebService& service() { return _service; }

    // The status file served with these pictures' addresses.
    static std::string statusFile(const std::string& bucketUrl);

private:
    static std::string makeCertificate(const std::string& folder);
    void serveStatusFile();
    void serveFestival();

    std::string _folder;
    std::string _certificate;
    // The store outlives the service, whose workers may still answer from it while it stops.
    StageServiceStore _store;
    WebService _service;
    FestivalRoutes _festival;
    ProfileRoutes _profile;
    StorageRoutes _storage;
};

} // namespace game_service
