/*
 * Passes the festival info call to the shared service sender; the template argument fixes the
 * response type that the success callback receives.
 */
#include "festival/web/FestivalService.h"

#include "festival/web/ServiceFestivalInfoRequest.h"
#include "festival/web/ServiceFestivalInfoResponse.h"

void FestivalService::findInfo(ServiceFestivalInfoRequest* request,
                               const service::SuccessCallback<ServiceFestivalInfoResponse>& onSuccess,
                               const service::FailureCallback& onFailure)
{
    service::send<ServiceFestivalInfoResponse>(request, onSuccess, onFailure);
}
