/*
 * Turns the parsed status document into plain records that hold the values of both platforms side
 * by side. StatusRawData::create allocates and runs init, which goes through the top-level
 * sections and fills the matching record with the small readers above it. The readers fall back to
 * 0, false or empty text, while the defaults in the record types hold only where a whole section
 * is absent.
 */
#include "service/status/StatusRawData.h"

#include "core/JsonUtils.h"
#include "core/StringUtils.h"

#include <new>

namespace {

using zf::core::JsonUtils;

// A picture or page address of the file; anything but a secure address counts as none.
std::string readAddress(const rapidjson::Value& section, const char* key)
{
    std::string address = JsonUtils::getStringValue(section, key, "");
    // A rejected address and a missing one both come out as empty text, so callers cannot tell
    // them apart.
    return zf::core::StringUtils::hasPrefix(address, "https://") ? address : std::string();
}

int readInt(const rapidjson::Value& section, const char* key)
{
    return JsonUtils::getIntValue(section, key, 0);
}

bool readBool(const rapidjson::Value& section, const char* key)
{
    return JsonUtils::getBoolValue(section, key, false);
}

// Starts from a fresh record, so assigning the result leaves nothing of the former id or picture.
StatusRawData::RawInformationData readInformation(const rapidjson::Value& platformSection)
{
    StatusRawData::RawInformationData data;
    data.id = readInt(platformSection, "id");
    data.imageUrl = readAddress(platformSection, "image_url");
    return data;
}

StatusRawData::RawReviewData readReview(const rapidjson::Value& platformSection)
{
    StatusRawData::RawReviewData data;
    data.displayEnable = readBool(platformSection, "display_enable");
    // The fallback here is 0 and not the record's own default: a file without "review" keeps the
    // threshold 24, but a "review" section whose platform object lacks this key gives 0.
    data.clearStageThreshold = readInt(platformSection, "clear_stage_threshold");
    return data;
}

StatusRawData::RawInterstitialAd::DisplaySpot readSpot(const rapidjson::Value& spotSection)
{
    StatusRawData::RawInterstitialAd::DisplaySpot spot;
    spot.counterOption = readInt(spotSection, "counter_option");
    spot.threshold = readInt(spotSection, "threshold");
    return spot;
}

} // namespace

StatusRawData* StatusRawData::create(const rapidjson::Document& document)
{
    auto* data = new (std::nothrow) StatusRawData();
    // The nothrow allocation yields null when memory runs out; the && then keeps init from being
    // called on it.
    return platform::autoreleaseIfInitialized(data, data != nullptr && data->init(document));
}

StatusRawData::~StatusRawData() = default;

bool StatusRawData::init(const rapidjson::Document& document)
{
    // A parsed body that is no object has no sections: every record keeps its default.
    if (!zf::core::StatusData::init(document)) {
        return false;
    }
    if (JsonUtils::hasMember(document, "house_ad")) {
        const rapidjson::Value& section = JsonUtils::getObject(document, "house_ad");
        const rapidjson::Value& links = JsonUtils::getObject(section, "link_url");
        // Puts the record back to its defaults before the section's values are written, so nothing
        // from before can mix with them.
        houseAd = RawHouseAd();
        houseAd.imageUrl = readAddress(section, "image_url");
        houseAd.flexibleImageUrl = readAddress(section, "flexible_image_url");
        houseAd.linkUrl.ios = readAddress(links, "ios");
        houseAd.linkUrl.android = readAddress(links, "android");
    }
    if (JsonUtils::hasMember(document, "information")) {
        const rapidjson::Value& section = JsonUtils::getObject(document, "information");
        // The two platforms are read independently: a section with only "ios" still replaces the
        // android record, with id 0 and no picture.
        information.ios = readInformation(JsonUtils::getObject(section, "ios"));
        information.android = readInformation(JsonUtils::getObject(section, "android"));
    }
    if (JsonUtils::hasMember(document, "version")) {
        const rapidjson::Value& section = JsonUtils::getObject(document, "version");
        // Version texts are taken as written, with no check of their format. The force flags are
        // siblings of the texts, under keys such as "ios_force", not members of a nested object.
        version.ios = JsonUtils::getStringValue(section, "ios", "");
        version.iosForce = readBool(section, "ios_force");
        version.android = JsonUtils::getStringValue(section, "android", "");
        version.androidForce = readBool(section, "android_force");
    }
    if (JsonUtils::hasMember(document, "review")) {
        const rapidjson::Value& section = JsonUtils::getObject(document, "review");
        review.ios = readReview(JsonUtils::getObject(section, "ios"));
        review.android = readReview(JsonUtils::getObject(section, "android"));
    }
    if (JsonUtils::hasMember(document, "interstitial_ad")) {
        const rapidjson::Value& section = JsonUtils::getObject(document, "interstitial_ad");
        // One switch covers both spots, and unlike the information and review sections this one is
        // not split by platform.
        interstitialAd.displayEnable = readBool(section, "display_enable");
        interstitialAd.playSpot = readSpot(JsonUtils::getObject(section, "play_spot"));
        interstitialAd.resultSpot = readSpot(JsonUtils::getObject(section, "result_spot"));
    }
    return true;
}
