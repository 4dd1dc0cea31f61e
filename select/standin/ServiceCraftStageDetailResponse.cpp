/*
 * Assigns the given stage record to a new response and autoreleases it; null when the allocation
 * fails.
 */
#include "select/standin/ServiceCraftStageDetailResponse.h"

#include <new>

ServiceCraftStageDetailResponse* ServiceCraftStageDetailResponse::create(const stage::remote::Information& stage)
{
    auto* response = new (std::nothrow) ServiceCraftStageDetailResponse();
    if (response != nullptr) {
        response->_stage = stage;
        response->autorelease();
    }
    return response;
}
