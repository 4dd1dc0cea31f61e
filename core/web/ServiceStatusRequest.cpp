/*
 * Makes the autoreleased status request; it uses the inherited init, so the caller sets the URL
 * afterwards.
 */
#include "core/web/ServiceStatusRequest.h"

#include <new>

namespace zf {
namespace core {

ServiceStatusRequest* ServiceStatusRequest::create()
{
    auto* request = new (std::nothrow) ServiceStatusRequest();
    return platform::autoreleaseIfInitialized(request, request != nullptr && request->init());
}

} // namespace core
} // namespace zf
