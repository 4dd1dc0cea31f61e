#pragma once

#include "player/web/ServiceAdapter.h"

class ServiceFestivalInfoRequest;
class ServiceFestivalInfoResponse;

// The festival calls of the web API.
class FestivalService {
public:
    FestivalService() = delete;

    // Exactly one callback runs, on the engine thread: -2 for a null request, -1 for a body
    // that gives no answer, else the exchange's failure code.
    static void findInfo(ServiceFestivalInfoRequest* request,
                         const service::SuccessCallback<ServiceFestivalInfoResponse>& onSuccess,
                         const service::FailureCallback& onFailure);
};
