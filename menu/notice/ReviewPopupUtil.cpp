/*
 * Decides whether to ask for a review and opens the prompt. Showing it only stamps the time;
 * marking the version as reviewed is a separate call, and until that is made the prompt can return
 * after the throttle's wait.
 */
#include "menu/notice/ReviewPopupUtil.h"

#include "app/common/UserDefaultUtil.h"
#include "app/popup/PopupManager.h"
#include "core/ApplicationUtils.h"
#include "game/area/LevelManager.h"
#include "menu/notice/PromptThrottle.h"
#include "platform/storage/Clock.h"
#include "service/status/StatusManager.h"

bool ReviewPopupUtil::isCurrentVersionReviewed()
{
    return UserDefaultUtil::isVersionReviewed(zf::core::ApplicationUtils::getCurrentExternalVersion());
}

void ReviewPopupUtil::setCurrentVersionReviewed()
{
    UserDefaultUtil::setVersionReviewed(zf::core::ApplicationUtils::getCurrentExternalVersion());
}

bool ReviewPopupUtil::isEnoughTimePassedLastReviewPopupShown()
{
    return PromptThrottle::isEnoughTimePassed(user_default::Key::REVIEW_POPUP_LAST_SHOWN_TIME);
}

bool ReviewPopupUtil::showCurrentVersionReviewPopup(const ReviewPopup::ChoiceCallback& callback, platform::Scene* scene)
{
    ReviewPopup* popup = ReviewPopup::create(callback);
    if (popup == nullptr) {
        return false;
    }
    PromptThrottle::setShownNow(user_default::Key::REVIEW_POPUP_LAST_SHOWN_TIME);
    PopupManager::getInstance()->open(popup, scene);
    return true;
}

bool ReviewPopupUtil::showCurrentVersionReviewPopupIfNeeded(const ReviewPopup::ChoiceCallback& callback,
                                                            platform::Scene* scene)
{
    const StatusData::Review review = StatusManager::getInstance()->getReview();
    // One failed test is enough to refuse. A count equal to the threshold passes: with a threshold
    // of 10, 9 cleared stages refuse and 10 go on to the next test.
    if (!review.displayEnable || LevelManager::getInstance()->countClearedStage() < review.clearStageThreshold ||
        isCurrentVersionReviewed() || !isEnoughTimePassedLastReviewPopupShown()) {
        return false;
    }
    // Calling this directly skips the tests above but still restarts the wait.
    return showCurrentVersionReviewPopup(callback, scene);
}
