#pragma once

#include <functional>

namespace zf {
namespace core {

class ServiceStatusRequest;
class ServiceStatusResponse;

class StatusService {
public:
    StatusService() = delete;

    // Sends the request; on a status from 200 to 299 onSuccess gets the response
    // holding the body, otherwise onError gets the code. Engine thread only.
    static void fetch(ServiceStatusRequest* request, const std::function<void(ServiceStatusResponse*)>& onSuccess,
                      const std::function<void(int)>& onError);
};

} // namespace core
} // namespace zf
