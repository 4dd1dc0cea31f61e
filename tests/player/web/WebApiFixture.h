#pragma once

#include "tests/core/ScriptedHttpServer.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/FrameLoop.h"

#include "app/common/CipherKeys.h"
#include "player/web/PlinkoraRequest.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace player_test {

constexpr const char* PLAYER_ID = "player-1";

// The player fixture with a signed-in player, the pinned certificate among the assets
// and the API domain on a loopback HTTPS server that holds that certificate.
class WebApiFixture : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        savedResourceRoot = files()->getResourceRoot();
        // The test certificate stands in for the one a build pins.
        files()->setResourceRoot(TEST_PINNED_CERTIFICATE_ROOT);
        savedPinning = PlinkoraRequest::PINS_CERTIFICATE;
        PlinkoraRequest::PINS_CERTIFICATE = true;
        savedDomain = PlinkoraRequest::API_DOMAIN;
        PlinkoraRequest::API_DOMAIN = server.url("/");
        javaSide->gameServices().setPlayerId(PLAYER_ID);
    }

    void TearDown() override
    {
        PlinkoraRequest::API_DOMAIN = savedDomain;
        PlinkoraRequest::PINS_CERTIFICATE = savedPinning;
        files()->setResourceRoot(savedResourceRoot);
        PlayerFixture::TearDown();
    }

    static std::string encipher(const std::string& text)
    {
        return cipher::create(cipher::Type::SERVICE)->encrypt(text);
    }

    // The plain parameter text of a posted "data=" body; the body itself when it has no such prefix.
    static std::string plainTextOf(const std::string& body)
    {
        const std::string prefix = "data=";
        if (body.compare(0, prefix.size(), prefix) != 0) {
            return body;
        }
        return cipher::create(cipher::Type::SERVICE)->decrypt(body.substr(prefix.size()));
    }

    void answer(const std::string& path, const std::string& json) { server.answer("/" + path, 200, encipher(json)); }

    // Runs frames until `done` holds; false when it still does not after 30 s.
    bool runFramesUntil(const std::function<bool()>& done)
    {
        return test_support::runFramesUntil(done, [this] { director->runFrame(platform::test::FRAME_DT); });
    }

    ScriptedHttpServer server {"production.plinkora.server"};
    std::string savedResourceRoot;
    std::string savedDomain;
    bool savedPinning = false;
};

} // namespace player_test
