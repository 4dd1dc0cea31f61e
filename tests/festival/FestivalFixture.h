#pragma once

#include "festival/FestivalManager.h"
#include "festival/data/FestivalDisplayData.h"
#include "festival/data/FestivalPackData.h"
#include "platform/storage/Clock.h"
#include "player/web/GameService.h"
#include "player/web/PlinkoraRequest.h"
#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceGameGlobalInfoResponse.h"
#include "select/LevelSelectSceneData.h"
#include "tests/select/StageSelectLayerFixture.h"
#include "tools/game_service/FestivalRoutes.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/GameSheets.h"
#include "tests/support/TestWebService.h"

#include <rapidjson/document.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace festival_test {

// The hub's running scene and sheets with the web API on the loopback test service, which
// answers the festival routes, a stopped clock in Tokyo time and no festival announced.
class FestivalFixture : public select_test::StageSelectLayerFixture {
protected:
    static constexpr std::time_t NOW = 1798761600; // 2027-01-01 00:00:00 UTC

    void SetUp() override
    {
        StageSelectLayerFixture::SetUp();
        sheets.hold(LevelSelectSceneData::create(Folder::BASIC, LevelSelect::FESTIVAL_TABLE, stage::Index(0, 0))
                        ->getSpriteFramesFiles());
        platform::Clock::setTimeZone("JST-9");
        platform::Clock::setTime(NOW);
        savedResourceRoot = files()->getResourceRoot();
        files()->setResourceRoot(std::string(PLINKORA_SOURCE_DIR) + "/tests/player/web/");
        savedPinning = PlinkoraRequest::PINS_CERTIFICATE;
        PlinkoraRequest::PINS_CERTIFICATE = true;
        savedDomain = PlinkoraRequest::API_DOMAIN;
        PlinkoraRequest::API_DOMAIN = service.domain();
    }

    void TearDown() override
    {
        PlinkoraRequest::API_DOMAIN = savedDomain;
        PlinkoraRequest::PINS_CERTIFICATE = savedPinning;
        files()->setResourceRoot(savedResourceRoot);
        platform::Clock::useSystemClock();
        sheets.release();
        StageSelectLayerFixture::TearDown();
    }

    // Runs frames until `done` holds; false when it still does not after 30 s.
    bool runFramesUntil(const std::function<bool()>& done)
    {
        return test_support::runFramesUntil(done, [this] { runFrames(1); });
    }

    // The global information's display data handed to the manager, as the application does.
    void announce(const std::string& displayJson)
    {
        routes.serveDisplay(displayJson);
        bool answered = false;
        GameService::download(
            ServiceGameGlobalInfoRequest::create(),
            [&answered](ServiceGameGlobalInfoResponse* response) {
                FestivalManager::getInstance()->setDisplayData(response->getDisplayData());
                answered = true;
            },
            [&answered](zf::core::ServiceFailureResponse*) { answered = true; });
        ASSERT_TRUE(runFramesUntil([&answered] { return answered; }));
    }

    static FestivalPackData* packOf(const std::string& json)
    {
        rapidjson::Document document;
        document.Parse(json.c_str());
        return FestivalPackData::create(document);
    }

    // The authored pack with these unlocked ids, made the current pack.
    static FestivalPackData* browse(const std::vector<std::string>& unlocked, const std::string& presents = "")
    {
        FestivalPackData* pack = packOf(game_service::FestivalRoutes::pack(unlocked, presents));
        FestivalManager::getInstance()->setCurrentPackData(pack);
        return pack;
    }

    GameSheets sheets;
    test_support::TestWebService service;
    game_service::FestivalRoutes routes {service};
    std::string savedResourceRoot;
    std::string savedDomain;
    bool savedPinning = false;
};

} // namespace festival_test
