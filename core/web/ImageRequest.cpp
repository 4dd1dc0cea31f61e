/*
 * Makes an autoreleased request for one address, which is set only after the base init succeeds,
 * so that init cannot overwrite it.
 */
#include "core/web/ImageRequest.h"

#include <new>

namespace zf {
namespace core {

ImageRequest* ImageRequest::create(const std::string& url)
{
    auto* request = new (std::nothrow) ImageRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->initWithUrl(url));
}

bool ImageRequest::initWithUrl(const std::string& url)
{
    if (!init()) {
        return false;
    }
    setUrl(url);
    return true;
}

} // namespace core
} // namespace zf
