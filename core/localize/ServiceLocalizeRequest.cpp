/*
 * Each request's URL is a storage prefix, fixed during static initialisation, followed by the path
 * handed to setPath.
 */
#include "core/localize/ServiceLocalizeRequest.h"

#include "core/localize/LocalizeSettings.h"

#include <new>

namespace zf {
namespace core {

std::string ServiceLocalizeRequest::XRB_BACKET = localize_settings::BUCKET;
// The endpoint must bring its own trailing slash: "e/" with bucket "b" gives "e/b/". With an empty
// prefix, the path alone becomes the URL.
std::string ServiceLocalizeRequest::S3_HOST = localize_settings::STORAGE_ENDPOINT[0] == '\0'
    ? std::string()
    : std::string(localize_settings::STORAGE_ENDPOINT) + localize_settings::BUCKET + "/";

ServiceLocalizeRequest* ServiceLocalizeRequest::create()
{
    auto* request = new (std::nothrow) ServiceLocalizeRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->init());
}

bool ServiceLocalizeRequest::init()
{
    return true;
}

void ServiceLocalizeRequest::setPath(const std::string& path)
{
    setUrl(S3_HOST + path);
}

} // namespace core
} // namespace zf
