/*
 * Holds the status values in one reference-counted object that its constructor fills and that is
 * only read afterwards. Outside code makes it through create and cannot copy it. The getters
 * return references into the object, so whoever keeps one must keep the object alive as well.
 */
#pragma once

#include "core/Uncopyable.h"
#include "platform/base/Ref.h"
#include "service/status/StatusRawData.h"

#include <string>

class StatusRawData;

// The status file's values for this platform, as the notices and the ad rule read them.
class StatusData : public platform::Ref, private zf::core::Uncopyable {
public:
    struct HouseAd {
        std::string imageUrl;
        std::string linkUrl;
    };
    struct Information {
        int id = 0;
        std::string imageUrl;
    };
    struct Version {
        std::string version;
        bool force = false;
    };
    struct Review {
        bool displayEnable = false;
        // Applies to a Review made on its own; StatusData takes the threshold from the raw data.
        int clearStageThreshold = StatusRawData::RawReviewData::DEFAULT_CLEAR_STAGE_THRESHOLD;
    };
    using InterstitialAd = StatusRawData::RawInterstitialAd;

    static StatusData* create(const StatusRawData& raw);
    ~StatusData() override;

    const HouseAd& getHouseAd() const { return houseAd; }
    const Information& getInformation() const { return information; }
    const Version& getVersion() const { return version; }
    const Review& getReview() const { return review; }
    const InterstitialAd& getInterstitialAd() const { return interstitialAd; }

private:
    explicit StatusData(const StatusRawData& raw);

    HouseAd houseAd;
    Information information;
    Version version;
    Review review;
    InterstitialAd interstitialAd;
};
