#pragma once

#include <functional>

namespace platform {
class Node;
}
namespace zf {
namespace core {
class ServiceFailureResponse;
}
} // namespace zf
class EveryplayServiceRequest;
class EveryplayServiceResponse;

// Fetches replay lists: a plain GET, no cipher and no failure cache.
class EveryplayService {
public:
    EveryplayService() = delete;

    // Exactly one callback runs, on the engine thread; a body that cannot be kept
    // fails with -1. The scene, when given, is kept alive until then.
    static void findVideoData(EveryplayServiceRequest* request,
                              const std::function<void(EveryplayServiceResponse*)>& onSuccess,
                              const std::function<void(zf::core::ServiceFailureResponse*)>& onFailure,
                              platform::Node* scene);
};
