/*
 * Allocates the request without throwing and hands it to the autorelease helper as already
 * initialised.
 */
#include "select/standin/ServiceCraftStageDeleteRequest.h"

#include <new>

ServiceCraftStageDeleteRequest* ServiceCraftStageDeleteRequest::create(const std::string& stageId)
{
    return platform::autoreleaseIfInitialized(new (std::nothrow) ServiceCraftStageDeleteRequest(stageId), true);
}
