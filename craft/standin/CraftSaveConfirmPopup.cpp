/*
 * Creates the save question through the base popup's stage initialisation, then keeps the JSON for
 * getStageJson().
 */
#include "craft/standin/CraftSaveConfirmPopup.h"

#include <new>

CraftSaveConfirmPopup* CraftSaveConfirmPopup::create(const std::string& stageJson, const ChoiceCallback& callback)
{
    auto* popup = new (std::nothrow) CraftSaveConfirmPopup();
    return platform::autoreleaseIfInitialized(popup, popup != nullptr && popup->initWithJson(stageJson, callback));
}

bool CraftSaveConfirmPopup::initWithJson(const std::string& stageJson, const ChoiceCallback& callback)
{
    // The base expects a stage record, so the JSON goes in as its structure and the other fields
    // keep their defaults.
    stage::remote::Information record;
    record.structure = stageJson;
    if (!initWithStage(record, callback)) {
        return false;
    }
    _stageJson = stageJson;
    return true;
}
