/*
 * Assembles the local game web service from its parts and gives it its first content. The
 * constructor makes the certificate, loads the store, opens the service with that certificate and
 * then hangs the festival, profile and storage routes on it. The status file and the two pictures
 * it points to are built here from the same names, so the addresses and the routes agree. The
 * festival's beginning comes from the store, so a restart continues the same term.
 */
#include "tools/game_service/LocalGameService.h"

#include "platform/render/Image.h"
#include "platform/storage/Clock.h"
#include "service/cloud/AWSUtil.h"
#include "tools/game_service/ServiceCertificate.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace game_service {

namespace {

// A long long, so that products with it are worked out in 64 bits.
constexpr long long DAY_SECONDS = 24 * 60 * 60;
constexpr const char* NOTICE_PICTURE = "resources/local_notice.png";
constexpr const char* HOUSE_AD_PICTURE = "resources/local_house_ad.png";

// A picture of two colour bands framed in white.
std::string bandedPicture(int width, int height, std::uint32_t top, std::uint32_t bottom)
{
    constexpr int FRAME = 8;
    // The first factor is widened before multiplying, so the size is not worked out in int. A 600
    // by 400 picture takes 960000 bytes, four for each pixel.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool frame = x < FRAME || y < FRAME || x >= width - FRAME || y >= height - FRAME;
            const std::uint32_t colour = frame ? 0xffffffu : y < height / 2 ? top : bottom;
            std::uint8_t* texel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Colours are written 0xRRGGBB: 0x3a7bd5 gives the bytes 3a, 7b, d5, then full
            // opacity.
            texel[0] = static_cast<std::uint8_t>(colour >> 16);
            texel[1] = static_cast<std::uint8_t>(colour >> 8);
            texel[2] = static_cast<std::uint8_t>(colour);
            texel[3] = 255;
        }
    }
    platform::Image image;
    std::vector<std::uint8_t> png;
    if (!image.initWithRawData(std::move(rgba), width, height, false) || !image.encodePng(&png)) {
        return std::string();
    }
    return std::string(png.begin(), png.end());
}

// Serves a banded picture, drawn at its first request rather than when the service starts.
WebService::GetHandler pictureRoute(int width, int height, std::uint32_t top, std::uint32_t bottom)
{
    // A once_flag can be neither copied nor moved, so the handler holds this through a shared
    // pointer and its copies share one picture.
    struct Picture {
        std::once_flag drawn;
        std::string png;
    };
    auto picture = std::make_shared<Picture>();
    return [picture, width, height, top, bottom](const WebService::Received&) {
        // Requests arriving together wait for the one drawing. Its result is kept even when it is
        // empty, as call_once does not run again after a normal return.
        std::call_once(picture->drawn, [&] { picture->png = bandedPicture(width, height, top, bottom); });
        WebService::Reply reply;
        reply.body = picture->png;
        reply.contentType = "image/png";
        return reply;
    };
}

// The game's clock: a headless run's own, so that its countdown and the answers agree.
long long now()
{
    return static_cast<long long>(platform::Clock::time());
}

} // namespace

// Members are built in the order the class declares them: the certificate must exist before the
// service, and the service before the routes that register on it.
LocalGameService::LocalGameService(const std::string& folder, int port)
    : _folder(folder),
      _certificate(makeCertificate(folder)),
      _store(folder + "/" + STORE_FILE),
      _service(_certificate, port),
      _festival(_service, now),
      _profile(_service, &_store),
      _storage(_service, AWSUtil::S3_BUCKET)
{
    _service.setRecording(false);
    // Seeding does nothing when the loaded store already holds stages.
    _store.seedSamples();
    _store.install(_service);
    _storage.serveBucketFolder(uploadsFolder());
    serveStatusFile();
    serveFestival();
}

// Static because it runs in the initializer list, before the other members exist. A failure
// becomes an exception, so no service starts without a certificate.
std::string LocalGameService::makeCertificate(const std::string& folder)
{
    std::string error;
    const std::string certificate = ServiceCertificate::ensure(folder, &error);
    if (certificate.empty()) {
        throw std::runtime_error(error);
    }
    return certificate;
}

// The bucket address must end in "/", as the picture names are appended directly. It is inserted
// without JSON escaping, so it must hold no quote or backslash. Both platforms get the same notice
// object.
std::string LocalGameService::statusFile(const std::string& bucketUrl)
{
    const std::string notice = bucketUrl + NOTICE_PICTURE;
    const std::string houseAd = bucketUrl + HOUSE_AD_PICTURE;
    const std::string information = R"({"id":)" + std::to_string(NOTICE_ID) + R"(,"image_url":")" + notice + "\"}";
    return R"({"information":{"ios":)" + information + R"(,"android":)" + information + "}," +
        R"("house_ad":{"image_url":")" + houseAd + R"(","flexible_image_url":")" + houseAd + "\"}}";
}

void LocalGameService::serveStatusFile()
{
    _storage.serveStatusFile(statusFile(_storage.baseUrl() + AWSUtil::S3_BUCKET + "/"));
    _service.routeGet(AWSUtil::S3_BUCKET + "/" + NOTICE_PICTURE, pictureRoute(600, 400, 0x3a7bd5u, 0xf5f0e6u));
    _service.routeGet(AWSUtil::S3_BUCKET + "/" + HOUSE_AD_PICTURE, pictureRoute(640, 200, 0xe8578au, 0xfde2ecu));
}

void LocalGameService::serveFestival()
{
    // The first start records this time and later ones get it back, so restarting does not prolong
    // the festival.
    const long long begin = _store.festivalBegin(now());
    // Every stage of the pack is open from the first day, for any player.
    const std::string openPack = FestivalRoutes::authoredPack([](rapidjson::Document& pack) {
        // A pack without a stage array is served as it was authored.
        if (!pack.IsObject() || !pack.HasMember("stages") || !pack["stages"].IsArray()) {
            return;
        }
        rapidjson::Value unlocked(rapidjson::kArrayType);
        for (const rapidjson::Value& stage : pack["stages"].GetArray()) {
            if (stage.IsObject() && stage.HasMember("stage_id")) {
                // PushBack takes over the value it is given, so the id is first copied with the
                // pack's allocator and the stage keeps its own.
                unlocked.PushBack(rapidjson::Value(stage["stage_id"], pack.GetAllocator()), pack.GetAllocator());
            }
        }
        pack["unlocked_stages"] = unlocked;
        if (pack.HasMember("conditions")) {
            pack["conditions"].SetArray();
        }
    });
    // The term ends 7 * 86400 = 604800 seconds after it began.
    _festival.serveRunningPack(openPack, begin, begin + FESTIVAL_DAYS * DAY_SECONDS);
}

} // namespace game_service
