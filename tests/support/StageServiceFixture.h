#pragma once

#include "craft/service/StageCraftManager.h"
#include "player/web/PlinkoraRequest.h"
#include "player/web/PlinkoraService.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/FrameLoop.h"
#include "tools/game_service/StageServiceStore.h"
#include "tests/support/TestWebService.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace test_support {

// A player fixture (Base) with the game API on a test web service that holds the
// user-stage store, the pinned test certificate, a signed-in player and an empty
// catalogue. The game-API time-outs are 1 s, so a held answer fails quickly.
template <typename Base>
class WithStageService : public Base {
protected:
    using Base::files;
    static constexpr const char* PLAYER_ID = "P";

    void SetUp() override
    {
        Base::SetUp();
        store.install(service);
        savedResourceRoot = files()->getResourceRoot();
        // "assets/certificate/..." resolves beside the certificate folder.
        files()->setResourceRoot(
            std::filesystem::path(TestWebService::pinnedCertificate()).parent_path().parent_path().string());
        savedPinning = PlinkoraRequest::PINS_CERTIFICATE;
        PlinkoraRequest::PINS_CERTIFICATE = true;
        savedDomain = PlinkoraRequest::API_DOMAIN;
        PlinkoraRequest::API_DOMAIN = service.domain();
        savedTimeout = PlinkoraRequest::TIMEOUT_SECONDS;
        PlinkoraRequest::TIMEOUT_SECONDS = 1;
        signIn(PLAYER_ID);
        StageCraftManager::destroyInstance();
    }

    void TearDown() override
    {
        StageCraftManager::destroyInstance();
        PlinkoraRequest::TIMEOUT_SECONDS = savedTimeout;
        PlinkoraRequest::API_DOMAIN = savedDomain;
        PlinkoraRequest::PINS_CERTIFICATE = savedPinning;
        files()->setResourceRoot(savedResourceRoot);
        Base::TearDown();
    }

    void signIn(const std::string& playerId) { this->javaSide->gameServices().setPlayerId(playerId); }
    void signOut() { signIn(""); }

    // Runs frames until `done` holds; false when it still does not after 30 s.
    bool runFramesUntil(const std::function<bool()>& done)
    {
        return test_support::runFramesUntil(done, [this] { this->director->runFrame(platform::test::FRAME_DT); });
    }

    // Runs a frame, then frames until no game-API request waits for its answer.
    bool settle()
    {
        this->director->runFrame(platform::test::FRAME_DT);
        return runFramesUntil([] { return PlinkoraService::getPendingCount() == 0; });
    }

    // Every user-stage path of the service.
    static const std::vector<std::string>& craftPaths()
    {
        static const std::vector<std::string> paths = {
            "v1/craft/difficulty/areas",     "v1/craft/stage/delete",
            "v1/craft/stage/detail",         "v1/craft/stage/difficulty/stages",
            "v1/craft/stage/favorite/add",   "v1/craft/stage/favorite/delete",
            "v1/craft/stage/like/add",       "v1/craft/stage/like/delete",
            "v1/craft/stage/pickups",        "v1/craft/stage/save",
            "v1/craft/stage/self/favorites", "v1/craft/stage/self/stages",
            "v1/craft/stage/stages",         "v1/craft/stage/user/stages",
            "v1/craft/trend/areas",          "v1/craft/user/detail",
            "v1/craft/user/popular/like"};
        return paths;
    }

    // Every user-stage path answers the fault, or none when `up`.
    void setServiceUp(bool up, TestWebService::Fault fault = TestWebService::Fault::STATUS_CODE)
    {
        for (const std::string& path : craftPaths()) {
            if (up) {
                service.clearFault(path);
            } else {
                service.fault(path, fault);
            }
        }
    }

    // The store outlives the service, whose workers may still answer from it while it stops.
    game_service::StageServiceStore store;
    TestWebService service;
    std::string savedResourceRoot;
    std::string savedDomain;
    bool savedPinning = false;
    int savedTimeout = 0;
};

using StageServiceFixture = WithStageService<player_test::PlayerFixture>;

} // namespace test_support
