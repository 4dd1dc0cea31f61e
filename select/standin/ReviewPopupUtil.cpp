/*
 * Opens the review prompt once the status settings, the cleared stage count, the reviewed version
 * and the time of the last showing all permit it. The last two are kept through UserDefaultUtil,
 * so setCurrentVersionReviewed silences the prompt for the version it stores.
 */
#include "select/standin/ReviewPopupUtil.h"

#include "app/PopupManager.h"
#include "app/UserDefaultUtil.h"
#include "core/ApplicationUtils.h"
#include "game/area/LevelManager.h"
#include "platform/storage/Clock.h"
#include "service/StatusManager.h"

bool ReviewPopupUtil::showCurrentVersionReviewPopupIfNeeded(const ReviewPopup::ChoiceCallback& callback,
                                                            platform::Scene* scene)
{
    const StatusData::Review review = StatusManager::getInstance()->getReview();
    if (!review.displayEnable || LevelManager::getInstance()->countClearedStage() < review.clearStageThreshold
        || UserDefaultUtil::isVersionReviewed(zf::core::ApplicationUtils::getCurrentExternalVersion())) {
        return false;
    }
    const auto now = platform::Clock::time();
    const int lastShown = UserDefaultUtil::getIntegerForKey(user_default::Key::REVIEW_POPUP_LAST_SHOWN_TIME, 0);
    // An interval of exactly 86400 seconds is still refused; 86401 passes.
    if (platform::Clock::difftime(now, lastShown) <= INTERVAL_SECONDS) {
        return false;
    }
    ReviewPopup* popup = ReviewPopup::create(callback);
    if (popup == nullptr) {
        return false;
    }
    // Stored only once the popup exists, so a failed creation does not use up the interval.
    UserDefaultUtil::setIntegerForKey(user_default::Key::REVIEW_POPUP_LAST_SHOWN_TIME, static_cast<int>(now));
    PopupManager::getInstance()->open(popup, scene);
    return true;
}

void ReviewPopupUtil::setCurrentVersionReviewed()
{
    UserDefaultUtil::setVersionReviewed(zf::core::ApplicationUtils::getCurrentExternalVersion());
}
