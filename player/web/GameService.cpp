/*
 * Hands the global-information request to service::send, naming the response class so that the
 * answer's body is built into that type before onSuccess runs.
 */
#include "player/web/GameService.h"

#include "player/web/ServiceGameGlobalInfoRequest.h"
#include "player/web/ServiceGameGlobalInfoResponse.h"

void GameService::download(ServiceGameGlobalInfoRequest* request,
                           const service::SuccessCallback<ServiceGameGlobalInfoResponse>& onSuccess,
                           const service::FailureCallback& onFailure)
{
    service::send<ServiceGameGlobalInfoResponse>(request, onSuccess, onFailure);
}
