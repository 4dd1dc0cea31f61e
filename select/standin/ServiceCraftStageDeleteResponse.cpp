/*
 * Creates the empty acceptance object without throwing and hands it to the autorelease helper.
 */
#include "select/standin/ServiceCraftStageDeleteResponse.h"

#include <new>

ServiceCraftStageDeleteResponse* ServiceCraftStageDeleteResponse::create()
{
    return platform::autoreleaseIfInitialized(new (std::nothrow) ServiceCraftStageDeleteResponse(), true);
}
