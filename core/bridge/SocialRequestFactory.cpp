/*
 * Picks the request class for a share target, asking Java about an application only for the
 * platform request.
 */
#include "core/bridge/SocialRequestFactory.h"

#include "core/bridge/SocialAndroidRequest.h"
#include "core/bridge/SocialWebRequest.h"

namespace zf {
namespace core {

SocialRequestInterface* SocialRequestFactory::createPlatformRequest(Social::Type type)
{
    SocialAndroidRequest* request = SocialAndroidRequest::create(type);
    // A request turned down here is already autoreleased, so dropping its pointer leaks nothing.
    return request != nullptr && request->isShareActivityAvailable() ? request : nullptr;
}

SocialRequestInterface* SocialRequestFactory::createWebRequest(Social::Type type)
{
    if (type == Social::USER_SELECT) {
        return SocialAndroidRequest::create(type);
    }
    return SocialWebRequest::create(type);
}

} // namespace core
} // namespace zf
