/*
 * Forwards login and update requests to the shared send template. The methods differ only in the
 * request and response types they fix, and the callbacks go through unchanged, so no result is
 * handled here.
 */
#include "player/UserService.h"

#include "player/ServiceUserLoginRequest.h"
#include "player/ServiceUserLoginResponse.h"
#include "player/ServiceUserUpdateRequest.h"
#include "player/ServiceUserUpdateResponse.h"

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
