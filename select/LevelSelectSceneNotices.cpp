/*
 * Tries the hub's notices in a fixed order and stops at the first that opens: version update,
 * information, share reward, review request, house ad. During the story tutorial only the version
 * update is tried. When nothing opens, pen unlock events run instead. What to show is read from
 * StatusManager at the time of the call, and the callbacks close the pop-up or open a store or ad
 * address.
 */
#include "select/LevelSelectScene.h"

#include "app/popup/PopupManager.h"
#include "core/ApplicationUtils.h"
#include "core/DeviceUtils.h"
#include "game/area/LevelManager.h"
#include "menu/notice/HouseAdPopupUtil.h"
#include "menu/notice/InformationPopupUtil.h"
#include "menu/notice/ReviewPopupUtil.h"
#include "menu/notice/VersionUpPopupUtil.h"
#include "pen/UnlockPenCategoryUtil.h"
#include "service/share/ShareUtil.h"
#include "service/status/StatusManager.h"

namespace {

constexpr const char* SECURE_SCHEME = "https://";

bool isSecureUrl(const std::string& url)
{
    return url.rfind(SECURE_SCHEME, 0) == 0;
}

} // namespace

void LevelSelectScene::showNotices()
{
    if (showVersionUpPopupIfNeeded() || showAppropriatePopupIfNeeded()) {
        return;
    }
    for (pen::UnlockTriggerType trigger :
         {pen::OWN_MORE_THAN_6, pen::PLAY_ONE_STAGE_100, pen::CLEAR_3_IN_A_ROW_AFTER_200, pen::OWN_MORE_THAN_14}) {
        UnlockPenCategoryUtil::executeCustomEvent(trigger);
    }
}

bool LevelSelectScene::showVersionUpPopupIfNeeded()
{
    const VersionUpPopup::Type type =
        StatusManager::getInstance()->getVersion().force ? VersionUpPopup::FORCE : VersionUpPopup::NORMAL;
    return VersionUpPopupUtil::showVersionUpPopupIfNeeded(
        type,
        [](VersionUpPopup* popup, VersionUpPopup::Choice choice) {
            // ALLOW opens the store and returns without closing, so the pop-up is still there when
            // the player comes back. Other choices close it.
            if (choice == VersionUpPopup::ALLOW) {
                zf::core::DeviceUtils::openUrl(
                    zf::core::ApplicationUtils::getStoreUrl(zf::core::ApplicationUtils::APPLICATION_PAGE));
                return;
            }
            PopupManager::getInstance()->close(popup);
        },
        this);
}

bool LevelSelectScene::showAppropriatePopupIfNeeded()
{
    // False here means "nothing shown", so showNotices still goes on to the pen events during the
    // tutorial.
    if (LevelManager::getInstance()->isInTutorial()) {
        return false;
    }
    if (showVersionUpPopupIfNeeded()) {
        return true;
    }
    const StatusData::Information information = StatusManager::getInstance()->getInformation();
    // The share reward is tried only if the information pop-up did not open, because || stops at
    // the first true.
    if (InformationPopupUtil::showInformationPopupIfNeeded(information.id, information.imageUrl, nullptr, nullptr) ||
        ShareUtil::showRewardSharePopupIfNeeded()) {
        return true;
    }
    const bool review = ReviewPopupUtil::showCurrentVersionReviewPopupIfNeeded(
        [](ReviewPopup* popup, ReviewPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            if (choice == ReviewPopup::ALLOW) {
                ReviewPopupUtil::setCurrentVersionReviewed();
                zf::core::DeviceUtils::openUrl(
                    zf::core::ApplicationUtils::getStoreUrl(zf::core::ApplicationUtils::APPLICATION_PAGE_LINK));
            }
        },
        nullptr);
    if (review) {
        return true;
    }
    const StatusData::HouseAd houseAd = StatusManager::getInstance()->getHouseAd();
    // The ad data is captured by value, since the answer can arrive after this method has returned
    // and its local copy is gone.
    return HouseAdPopupUtil::showHouseAdIfNeeded(
        houseAd.imageUrl,
        [houseAd](HouseAdPopup* popup, HouseAdPopup::Choice choice) {
            PopupManager::getInstance()->close(popup);
            // The link comes from a downloaded file: only a secure address is opened.
            if (choice == HouseAdPopup::OPEN && isSecureUrl(houseAd.linkUrl)) {
                zf::core::DeviceUtils::openUrl(houseAd.linkUrl);
            }
        },
        nullptr);
}
