#pragma once

#include <functional>
#include <vector>

namespace zf {
namespace core {

class ServiceRequest;

class Service {
public:
    using DataCallback = std::function<void(const std::vector<char>& body)>;
    using ErrorCallback = std::function<void(int statusCode)>;

    Service() = delete;

    // Sends the request through the engine's HTTP client. Later, on the engine
    // thread, exactly one callback runs (when set): onData with the body for a
    // status from 200 to 299, otherwise onError with the status, or with 0 when no
    // answer came (refused, time-out, certificate not the pinned one). Everything
    // the request holds is copied before this returns, its certificate and
    // time-outs included (they stay this request's, the shared client keeps its
    // own settings), so the caller may release it at once. A null request
    // sends nothing and calls nothing. Engine thread only.
    static void request(ServiceRequest* request, const DataCallback& onData, const ErrorCallback& onError);
};

} // namespace core
} // namespace zf
