/*
 * Sends a replay list request and turns the outcome into one of two callbacks. A body goes through
 * EveryplayServiceResponse::create, and a missing request, an unreadable body or a failed transfer
 * ends in fail() with its code. Either callback may be empty.
 */
#include "service/video/EveryplayService.h"

#include "core/web/Service.h"
#include "core/web/ServiceFailureResponse.h"
#include "platform/scene/Node.h"
#include "service/video/EveryplayServiceRequest.h"
#include "service/video/EveryplayServiceResponse.h"

namespace {

void fail(const std::function<void(zf::core::ServiceFailureResponse*)>& onFailure, int code)
{
    if (onFailure) {
        onFailure(zf::core::ServiceFailureResponse::create(code));
    }
}

} // namespace

void EveryplayService::findVideoData(EveryplayServiceRequest* request,
                                     const std::function<void(EveryplayServiceResponse*)>& onSuccess,
                                     const std::function<void(zf::core::ServiceFailureResponse*)>& onFailure,
                                     platform::Node* scene)
{
    if (request == nullptr) {
        // Answered at once, before the scene is retained, so there is nothing to release on this
        // path.
        fail(onFailure, zf::core::ServiceFailureResponse::NO_REQUEST);
        return;
    }
    if (scene != nullptr) {
        // Balanced by one release in whichever of the two answers runs.
        scene->retain();
    }
    zf::core::Service::request(
        request,
        [onSuccess, onFailure, scene](const std::vector<char>& body) {
            if (EveryplayServiceResponse* response = EveryplayServiceResponse::create(body)) {
                if (onSuccess) {
                    onSuccess(response);
                }
            } else {
                fail(onFailure, zf::core::ServiceFailureResponse::UNREADABLE_BODY);
            }
            if (scene != nullptr) {
                // Released after the callback, which may still use the scene.
                scene->release();
            }
        },
        [onFailure, scene](int code) {
            fail(onFailure, code);
            if (scene != nullptr) {
                scene->release();
            }
        });
}
