#pragma once

#include <functional>

namespace zf {
namespace core {
class ServiceFailureResponse;
}
} // namespace zf
class ServiceCraftStageDeleteRequest;
class ServiceCraftStageDeleteResponse;
class ServiceCraftStageFavoriteRequest;
class ServiceCraftStageFavoriteResponse;

// The user-stage web service's write calls. Exactly one of the two callbacks runs, on a
// later engine frame: the answer while the catalogue's service is available, else a
// failure without an answer (status 0).
class CraftService {
public:
    using FailureCallback = std::function<void(zf::core::ServiceFailureResponse*)>;

    CraftService() = delete;

    static void postStageDelete(ServiceCraftStageDeleteRequest* request,
                                std::function<void(ServiceCraftStageDeleteResponse*)> onSuccess,
                                FailureCallback onFailure);
    static void postStageFavorite(ServiceCraftStageFavoriteRequest* request,
                                  std::function<void(ServiceCraftStageFavoriteResponse*)> onSuccess,
                                  FailureCallback onFailure);
};
