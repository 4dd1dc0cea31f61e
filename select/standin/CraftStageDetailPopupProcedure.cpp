/*
 * Wraps the caller's callback in a handler that first does the common work for a choice and then
 * passes the same choice on. The wrapped handler is what the popup stores.
 */
#include "select/standin/CraftStageDetailPopupProcedure.h"

#include "app/PopupManager.h"
#include "select/standin/CraftUserInformationPopupProcedure.h"

void CraftStageDetailPopupProcedure::process(InvokerType, CraftStageDetailPopup::Type type,
                                             const stage::remote::Information& stage,
                                             const CraftStageDetailPopup::ChoiceCallback& callback)
{
    auto handle = [callback](CraftStageDetailPopup* popup, const stage::remote::Information& record,
                             CraftStageDetailPopup::Choice choice, toggle::state state) {
        // Closing may drop the last other reference to the popup, which owns both the record and
        // this running handler. The retain keeps them valid until the callback has returned.
        popup->retain();
        switch (choice) {
        case CraftStageDetailPopup::CLOSE:
            PopupManager::getInstance()->close(popup);
            break;
        case CraftStageDetailPopup::BUILDER:
            // The null means that nothing more happens when the builder's board closes.
            CraftUserInformationPopupProcedure::process(record.user, nullptr);
            break;
        case CraftStageDetailPopup::REPORT:
            // Reporting needs the user-stage service's report request; one report per popup.
            popup->setReported();
            break;
        default:
            break;
        }
        // Runs after the switch, so on CLOSE the popup has already been handed to close.
        if (callback) {
            callback(popup, record, choice, state);
        }
        popup->release();
    };
    PopupManager::getInstance()->open(CraftStageDetailPopup::create(type, stage, handle), nullptr);
}
