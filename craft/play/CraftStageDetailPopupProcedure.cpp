/*
 * Wraps the caller's callback in a handler that does the shared work of a choice first and passes
 * the choice on afterwards. The handler goes into the detail card at creation, so a touch on the
 * card arrives there with the stage record and toggle state. Because closing and reporting involve
 * other popups, the card's lifetime is held by hand through retain and release.
 */
#include "craft/play/CraftStageDetailPopupProcedure.h"

#include "app/popup/PopupManager.h"
#include "craft/play/CraftStageBanReportPopup.h"
#include "craft/play/CraftUserInformationPopupProcedure.h"
#include "player/data/UserDataManager.h"
#include "service/cloud/AWSUtil.h"
#include "service/share/ShareUtil.h"

#include <memory>

namespace {

void openReport(CraftStageDetailPopup* detail, const stage::remote::Information& stage)
{
    // The detail popup stays open beneath the report popup; the report popup's answer
    // holds it for as long as the report popup lives.
    detail->retain();
    // The deleter gives back the retain above. Copies of the answer callback share this one hold,
    // so the release runs once, when the last copy goes, and also when no report popup could be
    // created.
    const std::shared_ptr<CraftStageDetailPopup> held(detail, [](CraftStageDetailPopup* popup) { popup->release(); });
    CraftStageBanReportPopup* report = CraftStageBanReportPopup::create(
        [held, stage](CraftStageBanReportPopup* answered, CraftStageBanReportPopup::Choice choice) {
            // Checked again at answer time, since the card may have been marked after this popup
            // opened; a stage is reported once per card.
            if (choice == CraftStageBanReportPopup::ALLOW && !held->isBanReported()) {
                held->setDidReported();
                AWSUtil::craft::sendBanReport(stage.stageId, UserDataManager::getInstance()->getId(),
                                              report::UNDEFINED);
            }
            PopupManager::getInstance()->close(answered);
        });
    if (report != nullptr) {
        PopupManager::getInstance()->open(report, nullptr);
    }
}

} // namespace

void CraftStageDetailPopupProcedure::process(InvokerType, CraftStageDetailPopup::Type type,
                                             const stage::remote::Information& stage,
                                             const CraftStageDetailPopup::ChoiceCallback& callback)
{
    const auto handle = [callback](CraftStageDetailPopup* popup, const stage::remote::Information& record,
                                   CraftStageDetailPopup::Choice choice, toggle::state state) {
        // Keeps the card valid after CLOSE for the callback below; the matching autorelease defers
        // the release until the calling code has unwound.
        popup->retain();
        switch (choice) {
        case CraftStageDetailPopup::CLOSE:
            PopupManager::getInstance()->close(popup);
            break;
        case CraftStageDetailPopup::BUILDER:
            CraftUserInformationPopupProcedure::process(record.user, nullptr);
            break;
        case CraftStageDetailPopup::REPORT:
            if (!popup->isBanReported()) {
                openReport(popup, record);
            }
            break;
        case CraftStageDetailPopup::SHARE:
            ShareUtil::showCraftStageSharePopup(record.user.userId, record.stageId, record.structure);
            break;
        // LIKE, FAVORITE and PLAY have no shared work and are left to the caller's callback.
        default:
            break;
        }
        if (callback) {
            callback(popup, record, choice, state);
        }
        popup->autorelease();
    };
    CraftStageDetailPopup* popup = CraftStageDetailPopup::create(type, stage, handle);
    if (popup != nullptr) {
        PopupManager::getInstance()->open(popup, nullptr);
    }
}
