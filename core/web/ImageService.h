#pragma once

#include <functional>

namespace zf {
namespace core {

class ImageRequest;
class ImageResponse;
class ServiceFailureResponse;

class ImageService {
public:
    ImageService() = delete;

    // Sends the request; on a status from 200 to 299 whose body decodes, onSuccess
    // gets the response with the picture. A body that does not decode gives onError
    // a failure of code -1; any other status gives onError a failure with that code.
    // Engine thread only.
    static void fetch(ImageRequest* request, const std::function<void(ImageResponse*)>& onSuccess,
                      const std::function<void(ServiceFailureResponse*)>& onError);
};

} // namespace core
} // namespace zf
