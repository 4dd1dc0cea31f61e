#pragma once

#include <functional>
#include <vector>

class PlinkoraRequest;

namespace zf {
namespace core {
class Scene;
}
} // namespace zf

// Sends game-API requests, verified against the pinned server certificate.
class PlinkoraService {
public:
    using DataCallback = std::function<void(const std::vector<char>& body)>;
    using ErrorCallback = std::function<void(int code)>;

    PlinkoraService() = delete;

    // Exactly one callback runs (an empty one is skipped): onData with the body of a
    // 2xx answer, else onError with the HTTP status, with 0 or less when no answer
    // came (also when the pinned certificate is missing: nothing is then sent), or
    // with -2 at once when the request is null. Request and scene stay retained until
    // the callback has returned. A request marked cache-if-failed that got no answer
    // goes to the failed-request cache first.
    static void request(PlinkoraRequest* request, const DataCallback& onData, const ErrorCallback& onError,
                        zf::core::Scene* scene = nullptr);
    // The requests sent whose callbacks have not yet been dropped; tests wait for 0.
    static int getPendingCount();
};
