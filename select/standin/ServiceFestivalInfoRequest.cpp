/*
 * Allocates the parameterless request and tells the autorelease helper whether the allocation
 * succeeded.
 */
#include "select/standin/ServiceFestivalInfoRequest.h"

#include <new>

ServiceFestivalInfoRequest* ServiceFestivalInfoRequest::create()
{
    auto* request = new (std::nothrow) ServiceFestivalInfoRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr);
}
