/*
 * Builds an autoreleased request around a copy of the stage id; null when the allocation fails.
 */
#include "select/standin/ServiceCraftStageDetailRequest.h"

#include <new>

ServiceCraftStageDetailRequest* ServiceCraftStageDetailRequest::create(const std::string& stageId)
{
    auto* request = new (std::nothrow) ServiceCraftStageDetailRequest(stageId);
    if (request != nullptr) {
        request->autorelease();
    }
    return request;
}
