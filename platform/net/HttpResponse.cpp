/*
 * Ties a request's lifetime to its response by pairing the constructor's retain with the
 * destructor's release, and moves the body and message in.
 */
#include "platform/net/HttpResponse.h"

#include "platform/net/HttpRequest.h"

namespace platform {

HttpResponse::HttpResponse(HttpRequest* request, int responseCode, std::vector<char> data, std::string errorMessage)
    : _request(request), _responseCode(responseCode), _data(std::move(data)), _errorMessage(std::move(errorMessage))
{
    if (_request != nullptr) {
        _request->retain();
    }
}

HttpResponse::~HttpResponse()
{
    safeRelease(_request);
}

} // namespace platform
