/*
 * Decides whether an interstitial is due and, after one was shown, restarts the counters that made
 * it due. canShowInterstitial checks the general conditions first and then the spot's rule from
 * StatusManager. showInterstitial does not repeat these checks, so callers ask first. The play and
 * result counters are not kept per spot: a reset at one spot also counts for the other.
 */
#include "service/ads/InterstitialAdProcedure.h"

#include "app/common/AnalyticsUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "game/area/LevelManager.h"
#include "platform/scene/Node.h"
#include "player/data/UserDataManager.h"
#include "service/ads/AdManager.h"
#include "service/status/StatusManager.h"

namespace {

constexpr int MIN_CLEARED_STAGES = 3;
// Bits of counterOption: 1 counts plays, 2 counts results, 3 adds both.
constexpr int PLAY_COUNTER = 1;
constexpr int RESULT_COUNTER = 2;

StatusData::InterstitialAd::DisplaySpot displaySpotFor(ad::Spot spot)
{
    const StatusData::InterstitialAd rule = StatusManager::getInstance()->getInterstitialAd();
    switch (spot) {
    case ad::PLAY:
        return rule.playSpot;
    case ad::RESULT:
        return rule.resultSpot;
    }
    return {};
}

} // namespace

bool InterstitialAdProcedure::canShowInterstitial(ad::Spot spot)
{
    if (LevelManager::getInstance()->countClearedStage() < MIN_CLEARED_STAGES ||
        !AdManager::getInstance()->canShowInterstitial() ||
        !StatusManager::getInstance()->getInterstitialAd().displayEnable) {
        return false;
    }
    // Banned players skip the threshold and counters at the result spot, though not the general
    // checks above.
    if (spot == ad::RESULT && UserDataManager::getInstance()->isBanned()) {
        return true;
    }
    const StatusData::InterstitialAd::DisplaySpot display = displaySpotFor(spot);
    // Zero turns the spot off; without this check a count of 0 would already reach it.
    if (display.threshold == 0) {
        return false;
    }
    int count = 0;
    if ((display.counterOption & PLAY_COUNTER) != 0) {
        count += UserDefaultUtil::getPlayCountForInterstitialAd();
    }
    if ((display.counterOption & RESULT_COUNTER) != 0) {
        count += UserDefaultUtil::getCountForInterstitialAd();
    }
    // With option 3, threshold 5, 2 plays and 3 results, the sum of 5 is just enough.
    return count >= display.threshold;
}

void InterstitialAdProcedure::showInterstitial(platform::Node* node, ad::Spot spot,
                                               const std::function<void(platform::Node*, bool)>& callback)
{
    if (node != nullptr) {
        node->retain();
    }
    AdManager::getInstance()->showInterstitial([node, spot, callback](bool shown) {
        AnalyticsUtil::sendEvent(analytics::event::ad::WATCH_INTERSTITIAL, shown);
        // An ad that was not shown leaves the counters alone, so its count toward the threshold is
        // kept.
        if (shown) {
            if ((displaySpotFor(spot).counterOption & PLAY_COUNTER) != 0) {
                UserDefaultUtil::resetPlayCountForInterstitialAd();
            }
            if ((displaySpotFor(spot).counterOption & RESULT_COUNTER) != 0) {
                UserDefaultUtil::resetCountForInterstitialAd();
            }
        }
        if (callback) {
            callback(node, shown);
        }
        // Balances the retain above, and comes after the callback because that may still use the
        // node.
        if (node != nullptr) {
            node->release();
        }
    });
}
