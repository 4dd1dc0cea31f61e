/*
 * Runs the status download: it builds a request from the two static settings, sends it through
 * StatusService and lets the parser turn the JSON into status data. The lambda copies the parser
 * and the success handler, so the caller's own function objects may be gone before the answer
 * comes.
 */
#include "core/web/StatusManager.h"

#include "core/web/ServiceStatusRequest.h"
#include "core/web/ServiceStatusResponse.h"
#include "core/web/StatusService.h"

namespace zf {
namespace core {

std::string StatusManager::RESOURCE_URL;
std::string StatusManager::SERVER_CERTIFICATE_PATH;

StatusManager* StatusManager::getInstance()
{
    static StatusManager instance;
    return &instance;
}

void StatusManager::downloadResource(const Parser& parser, const std::function<void(StatusData*)>& onSuccess,
                                     const std::function<void(int)>& onError)
{
    // Returns without calling onError, so a caller must not wait for a callback.
    if (RESOURCE_URL.empty()) {
        return;
    }
    ServiceStatusRequest* request = ServiceStatusRequest::create();
    if (request == nullptr) {
        return;
    }
    request->setUrl(RESOURCE_URL);
    request->setServerCertificatePath(SERVER_CERTIFICATE_PATH);
    StatusService::fetch(
        request,
        [parser, onSuccess](ServiceStatusResponse* response) {
            if (!onSuccess) {
                return;
            }
            StatusData* data = nullptr;
            // A null response also ends in onSuccess with null data.
            if (parser && response != nullptr) {
                data = parser(response->getJson());
            }
            onSuccess(data);
        },
        onError);
}

} // namespace core
} // namespace zf
