/*
 * Offers the typed call that fetches the game-wide state; callers of download include the
 * request's header themselves, since the class is only declared here.
 */
#pragma once

#include "player/web/ServiceAdapter.h"

class ServiceGameGlobalInfoRequest;
class ServiceGameGlobalInfoResponse;

// The game-wide calls of the web API.
class GameService {
public:
    GameService() = delete;

    static void download(ServiceGameGlobalInfoRequest* request,
                         const service::SuccessCallback<ServiceGameGlobalInfoResponse>& onSuccess,
                         const service::FailureCallback& onFailure);
};
