/*
 * Sends a status request through Service and turns the body of a successful reply into a response
 * object for the caller, while the error handler is handed on unchanged.
 */
#include "core/StatusService.h"

#include "core/Service.h"
#include "core/ServiceStatusRequest.h"
#include "core/ServiceStatusResponse.h"

namespace zf {
namespace core {

void StatusService::fetch(ServiceStatusRequest* request,
                          const std::function<void(ServiceStatusResponse*)>& onSuccess,
                          const std::function<void(int)>& onError)
{
    Service::request(
        request,
        [onSuccess](const std::vector<char>& body) {
            // Without a success handler no response object is created.
            if (onSuccess) {
                onSuccess(ServiceStatusResponse::create(body));
            }
        },
        onError);
}

} // namespace core
} // namespace zf
