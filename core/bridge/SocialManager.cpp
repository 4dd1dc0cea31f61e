/*
 * Sends a share through the target's application when its request can be made, else through the
 * web request, and does nothing when both are null.
 */
#include "core/bridge/SocialManager.h"

#include "core/bridge/SocialRequestFactory.h"
#include "core/bridge/SocialRequestInterface.h"

namespace zf {
namespace core {

SocialManager* SocialManager::getInstance()
{
    static SocialManager instance;
    return &instance;
}

void SocialManager::share(Social::Type type, const ShareContent& content,
                          const std::function<void(Social::ShareResult)>& callback)
{
    SocialRequestInterface* request = SocialRequestFactory::createPlatformRequest(type);
    if (request == nullptr) {
        request = SocialRequestFactory::createWebRequest(type);
    }
    if (request != nullptr) {
        // The request is autoreleased, so it is neither deleted here nor kept after the call.
        request->share(content, callback);
    }
}

bool SocialManager::isPlatformShareAvailable(Social::Type type) const
{
    // The request is made only for the check and left to the autorelease pool.
    return SocialRequestFactory::createPlatformRequest(type) != nullptr;
}

} // namespace core
} // namespace zf
