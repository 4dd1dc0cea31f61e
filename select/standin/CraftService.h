#pragma once

#include <functional>

namespace zf {
namespace core {
class ServiceFailureResponse;
}
} // namespace zf
class ServiceCraftStageDetailRequest;
class ServiceCraftStageDetailResponse;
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
    // The served record of the id; a served failure status, or 0 while the service is
    // unavailable, fails it.
    static void findStageDetail(ServiceCraftStageDetailRequest* request,
                                const std::function<void(ServiceCraftStageDetailResponse*)>& onSuccess,
                                const FailureCallback& onFailure);
    static void postStageFavorite(ServiceCraftStageFavoriteRequest* request,
                                  std::function<void(ServiceCraftStageFavoriteResponse*)> onSuccess,
                                  FailureCallback onFailure);
};
