#pragma once

#include "tools/game_service/WebService.h"

#include <string>

namespace test_support {

// The game web service with the test certificate the game pins in tests by default.
class TestWebService : public game_service::WebService {
public:
    // The certificate the game pins by default, and one it does not know.
    static std::string pinnedCertificate() { return TEST_WEB_SERVICE_PINNED_CERTIFICATE; }
    static std::string otherCertificate() { return TEST_WEB_SERVICE_OTHER_CERTIFICATE; }

    explicit TestWebService(const std::string& certificate = pinnedCertificate(), int port = 0)
        : WebService(certificate, port)
    {
    }
};

} // namespace test_support
