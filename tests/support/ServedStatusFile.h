#pragma once

#include "tools/game_service/StorageRoutes.h"
#include "tests/support/TestWebService.h"

#include <string>

namespace test_support {

// A status file on a loopback storage host, downloaded by the game's status manager.
// While it lives the storage host points at its server; at its end the host points
// nowhere and no status file is kept.
class ServedStatusFile {
public:
    ServedStatusFile();
    ~ServedStatusFile();
    ServedStatusFile(const ServedStatusFile&) = delete;
    ServedStatusFile& operator=(const ServedStatusFile&) = delete;

    // Serves the text and runs the director's frames until the download ended; false
    // when it did not within 30 s.
    bool use(const std::string& json);

    TestWebService& service() { return _service; }
    game_service::StorageRoutes& routes() { return _routes; }

private:
    TestWebService _service;
    game_service::StorageRoutes _routes;
};

} // namespace test_support
