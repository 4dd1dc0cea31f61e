/*
 * Runs a request through Service and turns its body into a decoded picture, so a failed decode and
 * a failed transfer both end in the same onError path.
 */
#include "core/web/ImageService.h"

#include "core/web/ImageRequest.h"
#include "core/web/ImageResponse.h"
#include "core/web/Service.h"
#include "core/web/ServiceFailureResponse.h"

namespace zf {
namespace core {

void ImageService::fetch(ImageRequest* request, const std::function<void(ImageResponse*)>& onSuccess,
                         const std::function<void(ServiceFailureResponse*)>& onError)
{
    // Captures a copy of onError, since the answer comes after fetch has returned.
    auto fail = [onError](int statusCode) {
        if (onError) {
            onError(ServiceFailureResponse::create(statusCode));
        }
    };
    Service::request(
        request,
        [onSuccess, fail](const std::vector<char>& body) {
            ImageResponse* response = ImageResponse::create(body);
            if (response == nullptr) {
                fail(ServiceFailureResponse::UNREADABLE_BODY);
            } else if (onSuccess) {
                onSuccess(response);
            }
        },
        fail);
}

} // namespace core
} // namespace zf
