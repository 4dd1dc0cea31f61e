/*
 * Turns the raw body delivered by Service into a typed response. The lambda keeps its own copy of
 * the success handler, and without a handler no response is built.
 */
#include "core/web/StatusService.h"

#include "core/web/Service.h"
#include "core/web/ServiceStatusRequest.h"
#include "core/web/ServiceStatusResponse.h"

namespace zf {
namespace core {

void StatusService::fetch(ServiceStatusRequest* request, const std::function<void(ServiceStatusResponse*)>& onSuccess,
                          const std::function<void(int)>& onError)
{
    Service::request(
        request,
        [onSuccess](const std::vector<char>& body) {
            if (onSuccess) {
                onSuccess(ServiceStatusResponse::create(body));
            }
        },
        onError);
}

} // namespace core
} // namespace zf
