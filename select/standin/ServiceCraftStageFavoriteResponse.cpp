/*
 * Creates the empty acceptance object without throwing and hands it to the autorelease helper.
 */
#include "select/standin/ServiceCraftStageFavoriteResponse.h"

#include <new>

ServiceCraftStageFavoriteResponse* ServiceCraftStageFavoriteResponse::create()
{
    return platform::autoreleaseIfInitialized(new (std::nothrow) ServiceCraftStageFavoriteResponse(), true);
}
