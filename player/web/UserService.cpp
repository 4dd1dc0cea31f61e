/*
 * Forwards both account calls to service::send without keeping any state. The explicit template
 * argument names the response class that the success callback takes, so it has to match the
 * callback's type. The includes complete the classes that the header merely declares.
 */
#include "player/web/UserService.h"

#include "player/web/ServiceUserLoginRequest.h"
#include "player/web/ServiceUserLoginResponse.h"
#include "player/web/ServiceUserUpdateRequest.h"
#include "player/web/ServiceUserUpdateResponse.h"

void UserService::postLogin(ServiceUserLoginRequest* request,
                            const service::SuccessCallback<ServiceUserLoginResponse>& onSuccess,
                            const service::FailureCallback& onFailure)
{
    service::send<ServiceUserLoginResponse>(request, onSuccess, onFailure);
}

void UserService::postUpdate(ServiceUserUpdateRequest* request,
                             const service::SuccessCallback<ServiceUserUpdateResponse>& onSuccess,
                             const service::FailureCallback& onFailure)
{
    service::send<ServiceUserUpdateResponse>(request, onSuccess, onFailure);
}
