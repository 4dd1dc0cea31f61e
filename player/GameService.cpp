/*
 * Passes the request and both callbacks unchanged to the shared send template, fixing
 * ServiceGameGlobalInfoResponse as the response type.
 */
#include "player/GameService.h"

#include "player/ServiceGameGlobalInfoRequest.h"
#include "player/ServiceGameGlobalInfoResponse.h"

void GameService::download(ServiceGameGlobalInfoRequest* request,
                           const service::SuccessCallback<ServiceGameGlobalInfoResponse>& onSuccess,
                           const service::FailureCallback& onFailure)
{
    service::send<ServiceGameGlobalInfoResponse>(request, onSuccess, onFailure);
}
