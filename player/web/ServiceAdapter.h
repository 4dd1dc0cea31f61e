#pragma once

#include "core/web/ServiceFailureResponse.h"
#include "player/web/PlinkoraService.h"

#include <functional>
#include <vector>

class PlinkoraRequest;

namespace service {

template <class Response>
using SuccessCallback = std::function<void(Response* response)>;
using FailureCallback = std::function<void(zf::core::ServiceFailureResponse* failure)>;

// Sends the request and turns its answer into a typed response: Response::create(body),
// or a failure of -1 when that gives none; every other failure keeps its code.
template <class Response>
void send(PlinkoraRequest* request, const SuccessCallback<Response>& onSuccess, const FailureCallback& onFailure)
{
    auto reportFailure = [onFailure](int code) {
        if (onFailure) {
            onFailure(zf::core::ServiceFailureResponse::create(code));
        }
    };
    PlinkoraService::request(
        request,
        [onSuccess, reportFailure](const std::vector<char>& body) {
            Response* response = Response::create(body);
            if (response == nullptr) {
                reportFailure(zf::core::ServiceFailureResponse::UNREADABLE_BODY);
            } else if (onSuccess) {
                onSuccess(response);
            }
        },
        reportFailure);
}

} // namespace service
