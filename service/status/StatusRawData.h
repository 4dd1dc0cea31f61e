#pragma once

#include "core/web/StatusData.h"

#include <string>

// The status file as written, with the values of both mobile platforms. Every section
// is optional; a section that is there replaces its record as a whole, and a missing or
// mistyped key inside it reads as the key's default.
class StatusRawData : public zf::core::StatusData {
public:
    struct RawHouseAd {
        struct LinkUrl {
            std::string ios;
            std::string android;
        };
        std::string imageUrl;
        std::string flexibleImageUrl;
        LinkUrl linkUrl;
    };
    struct RawInformationData {
        int id = 0;
        std::string imageUrl;
    };
    struct RawInformation {
        RawInformationData ios;
        RawInformationData android;
    };
    struct RawVersion {
        std::string ios;
        bool iosForce = false;
        std::string android;
        bool androidForce = false;
    };
    struct RawReviewData {
        static constexpr int DEFAULT_CLEAR_STAGE_THRESHOLD = 24;
        bool displayEnable = false;
        int clearStageThreshold = DEFAULT_CLEAR_STAGE_THRESHOLD;
    };
    struct RawReview {
        RawReviewData ios;
        RawReviewData android;
    };
    struct RawInterstitialAd {
        struct DisplaySpot {
            int counterOption = 0;
            int threshold = 0;
        };
        bool displayEnable = false;
        DisplaySpot playSpot;
        DisplaySpot resultSpot;
    };

    // Null when the document did not parse; a document that is no object gives the defaults.
    static StatusRawData* create(const rapidjson::Document& document);
    ~StatusRawData() override;

    bool init(const rapidjson::Document& document) override;

    const RawHouseAd& getHouseAd() const { return houseAd; }
    const RawInformation& getInformation() const { return information; }
    const RawVersion& getVersion() const { return version; }
    const RawReview& getReview() const { return review; }
    const RawInterstitialAd& getInterstitialAd() const { return interstitialAd; }

private:
    StatusRawData() = default;

    RawHouseAd houseAd;
    RawInformation information;
    RawVersion version;
    RawReview review;
    RawInterstitialAd interstitialAd;
};
