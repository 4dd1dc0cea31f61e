/*
 * Turns a ServiceRequest into an HTTP request, queues it on the shared client and sorts the answer
 * by status. The data goes into the address for a GET and into the body for other types.
 * Certificate and time-outs are lent to the shared client just for the send, so saving, setting,
 * sending and restoring must stay in this order.
 */
#include "core/web/Service.h"

#include "core/web/ServiceRequest.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <string>

namespace zf {
namespace core {

namespace {

bool isSuccess(int statusCode)
{
    return statusCode >= 200 && statusCode <= 299;
}

} // namespace

void Service::request(ServiceRequest* request, const DataCallback& onData, const ErrorCallback& onError)
{
    if (request == nullptr) {
        return;
    }
    auto* httpRequest = new platform::HttpRequest();
    const std::string data = request->getRequestData();
    if (request->getType() == ServiceRequest::Type::GET) {
        std::string url = request->getUrl();
        if (!data.empty()) {
            // An address that already has a query takes the data after an ampersand: a?x=1 and y=2
            // give a?x=1&y=2, while a and y=2 give a?y=2.
            url += url.find('?') == std::string::npos ? '?' : '&';
            url += data;
        }
        httpRequest->setUrl(url);
        httpRequest->setRequestType(platform::HttpRequest::Type::GET);
    } else {
        httpRequest->setUrl(request->getUrl());
        // The cast needs both Type enums to give each method the same number.
        httpRequest->setRequestType(static_cast<platform::HttpRequest::Type>(request->getType()));
        httpRequest->setRequestData(data.data(), data.size());
    }
    // Captures the callbacks by value, as the caller's own may be gone when the answer comes.
    httpRequest->setResponseCallback([onData, onError](platform::HttpClient*, platform::HttpResponse* response) {
        const int statusCode = response->getResponseCode();
        if (isSuccess(statusCode)) {
            if (onData) {
                onData(response->getResponseData());
            }
        } else if (onError) {
            onError(statusCode);
        }
    });

    // The client copies its settings into the request as it queues it, so these
    // belong to this request alone; the shared client is left as it was.
    platform::HttpClient* client = platform::HttpClient::getInstance();
    const std::string sharedCertificate = client->getSSLVerification();
    const int sharedConnectTimeout = client->getTimeoutForConnect();
    const int sharedReadTimeout = client->getTimeoutForRead();
    client->setSSLVerification(request->getServerCertificatePath());
    client->setTimeoutForConnect(request->getTimeoutForConnect());
    client->setTimeoutForRead(request->getTimeoutForRead());
    client->send(httpRequest);
    client->setSSLVerification(sharedCertificate);
    client->setTimeoutForConnect(sharedConnectTimeout);
    client->setTimeoutForRead(sharedReadTimeout);
    // The client holds its own reference until the answer has been handled.
    httpRequest->release();
}

} // namespace core
} // namespace zf
