/*
 * Copies the Android values out of the raw status, taking the interstitial ad rule whole. The
 * house ad pairs the shared flexible image with the Android link.
 */
#include "service/status/StatusData.h"

#include <new>

StatusData* StatusData::create(const StatusRawData& raw)
{
    auto* data = new (std::nothrow) StatusData(raw);
    // A failed allocation is passed on as a failed initialization.
    return platform::autoreleaseIfInitialized(data, data != nullptr);
}

StatusData::StatusData(const StatusRawData& raw)
    : houseAd {raw.getHouseAd().flexibleImageUrl, raw.getHouseAd().linkUrl.android},
      information {raw.getInformation().android.id, raw.getInformation().android.imageUrl},
      version {raw.getVersion().android, raw.getVersion().androidForce},
      review {raw.getReview().android.displayEnable, raw.getReview().android.clearStageThreshold},
      interstitialAd(raw.getInterstitialAd())
{
}

StatusData::~StatusData() = default;
