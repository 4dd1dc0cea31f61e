/*
 * Pairs each request class with the success callback of its own response class, so that the two
 * are passed together.
 */
#pragma once

#include "player/web/ServiceAdapter.h"

// Declarations are enough here, since the classes appear only as pointers and template arguments.
class ServiceUserLoginRequest;
class ServiceUserLoginResponse;
class ServiceUserUpdateRequest;
class ServiceUserUpdateResponse;

// The player-account calls of the web API.
class UserService {
public:
    UserService() = delete;

    static void postLogin(ServiceUserLoginRequest* request,
                          const service::SuccessCallback<ServiceUserLoginResponse>& onSuccess,
                          const service::FailureCallback& onFailure);
    static void postUpdate(ServiceUserUpdateRequest* request,
                           const service::SuccessCallback<ServiceUserUpdateResponse>& onSuccess,
                           const service::FailureCallback& onFailure);
};
