/*
 * Stores the saved stage's id, empty or not, in a new autoreleased response; null when the
 * allocation fails.
 */
#include "select/standin/ServiceCraftStageSaveResponse.h"

#include <new>

ServiceCraftStageSaveResponse* ServiceCraftStageSaveResponse::create(const std::string& stageId)
{
    auto* response = new (std::nothrow) ServiceCraftStageSaveResponse();
    if (response != nullptr) {
        response->_stageId = stageId;
        response->autorelease();
    }
    return response;
}
