/*
 * Forwards the request and both callbacks unchanged to the shared send(), fixing the answer type
 * as ServiceFestivalInfoResponse.
 */
#include "festival/FestivalService.h"

#include "festival/ServiceFestivalInfoRequest.h"
#include "festival/ServiceFestivalInfoResponse.h"

void FestivalService::findInfo(ServiceFestivalInfoRequest* request,
                               const service::SuccessCallback<ServiceFestivalInfoResponse>& onSuccess,
                               const service::FailureCallback& onFailure)
{
    service::send<ServiceFestivalInfoResponse>(request, onSuccess, onFailure);
}
