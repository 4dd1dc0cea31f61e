/*
 * Decides whether a pen trial may be offered and opens the popup for it. The checks run from
 * progress and ownership to network, video and show counters, and the first that fails ends them.
 * The popup reports only a pen, so a wrapper around the caller's callback adds whether it is the
 * player's own.
 */
#include "pen/trial/PenTrialPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/web/NetworkManager.h"
#include "game/area/LevelManager.h"
#include "pen/PenFactory.h"
#include "service/ads/AdManager.h"

bool PenTrialPopupUtil::canShowPenTrialPopup()
{
    if (LevelManager::getInstance()->countClearedStage() <= MIN_CLEARED_STAGES) {
        return false;
    }
    if (PenFactory::getOwnStandardCategorySize() == PenFactory::getStandardCategorySize()) {
        return false;
    }
    if (PenFactory::getTrialAvailableCategories().empty()) {
        return false;
    }
    // Status 0 counts as having no network, and the ad manager is then not asked.
    if (zf::core::NetworkManager::getInstance()->getCurrentStatus() == 0 || !AdManager::getInstance()->canShowVideo()) {
        return false;
    }
    // A shown count of 0 or of 5 and more is outside the run, so only the interval counter can
    // then allow the offer.
    const int shown = UserDefaultUtil::getShowCountForPenTrialButton();
    return UserDefaultUtil::getShowIntervalCountForPenTrialButton() > OFFER_INTERVAL ||
        (shown >= 1 && shown <= OFFER_RUN);
}

bool PenTrialPopupUtil::showPenTrialPopup(const std::vector<Category>& categories, int penIndex,
                                          const Callback& callback)
{
    PenTrialPopup* popup =
        PenTrialPopup::create(categories, penIndex, [penIndex, callback](PenTrialPopup* offer, const Pen& pen) {
            // Both captures are copies, because the popup calls this long after the function has
            // returned. With penIndex 7, a reported pen of index 7 gives KEEP and one of index 8
            // gives TRY.
            if (callback) {
                callback(offer, pen, pen.getIndex() == penIndex ? PenTrialPopup::KEEP : PenTrialPopup::TRY);
            }
        });
    if (popup == nullptr) {
        return false;
    }
    PopupManager::getInstance()->open(popup, nullptr);
    return true;
}

bool PenTrialPopupUtil::showPenTrialPopupIfNeeded(const std::vector<Category>& categories, int penIndex,
                                                  const Callback& callback)
{
    return canShowPenTrialPopup() && showPenTrialPopup(categories, penIndex, callback);
}
