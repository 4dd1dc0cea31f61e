/*
 * Wraps a stage id and the add or remove choice in one request for the autorelease helper.
 */
#include "select/standin/ServiceCraftStageFavoriteRequest.h"

#include <new>

ServiceCraftStageFavoriteRequest* ServiceCraftStageFavoriteRequest::create(const std::string& stageId, Type type)
{
    return platform::autoreleaseIfInitialized(new (std::nothrow) ServiceCraftStageFavoriteRequest(stageId, type),
                                              true);
}
