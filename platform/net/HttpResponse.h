#pragma once

#include "platform/base/Ref.h"

#include <string>
#include <vector>

namespace platform {

class HttpRequest;

// The answer to one request: the HTTP status, or 0 when no HTTP answer came
// (connect, DNS, TLS or certificate failure, time-out), and the body bytes.
class HttpResponse : public Ref {
public:
    static constexpr int kNoAnswer = 0;

    // Retains the request.
    HttpResponse(HttpRequest* request, int responseCode, std::vector<char> data, std::string errorMessage);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return _request; }
    int getResponseCode() const { return _responseCode; }
    // The body, possibly empty or holding NULs; empty when no answer came.
    const std::vector<char>& getResponseData() const { return _data; }
    // Why no answer came; empty otherwise.
    const std::string& getErrorMessage() const { return _errorMessage; }

private:
    HttpRequest* _request;
    int _responseCode;
    std::vector<char> _data;
    std::string _errorMessage;
};

} // namespace platform
