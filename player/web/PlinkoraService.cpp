/*
 * Sends a request and routes its outcome to one of two callbacks. Both share one PendingExchange,
 * which keeps the request and scene alive and counts as pending until its last holder is gone.
 * Failures of a request in hand pass through fail, which gives marked requests to the failure
 * cache before the caller is told.
 */
#include "player/web/PlinkoraService.h"

#include "core/SafeCallback.h"
#include "core/scene/Scene.h"
#include "core/web/Service.h"
#include "core/web/ServiceFailureResponse.h"
#include "platform/storage/FileUtils.h"
#include "player/web/PlinkoraRequest.h"
#include "player/web/PlinkoraServiceFailureCache.h"

#include <atomic>
#include <memory>
#include <string>

namespace {

std::atomic<int> pendingCount {0};

// Holds the request and the scene from the send until the answer's callbacks are dropped.
class PendingExchange {
public:
    PendingExchange(PlinkoraRequest* request, zf::core::Scene* scene) : _request(request), _scene(scene)
    {
        ++pendingCount;
        _request->retain();
        if (_scene != nullptr) {
            _scene->retain();
        }
    }
    ~PendingExchange()
    {
        --pendingCount;
        _request->release();
        if (_scene != nullptr) {
            _scene->release();
        }
    }
    // A copy would release the request and scene a second time without having retained them; the
    // callbacks share one object through shared_ptr instead.
    PendingExchange(const PendingExchange&) = delete;
    PendingExchange& operator=(const PendingExchange&) = delete;

    PlinkoraRequest* request() const { return _request; }

private:
    PlinkoraRequest* _request;
    zf::core::Scene* _scene;
};

void fail(const std::shared_ptr<PendingExchange>& exchange, const PlinkoraService::ErrorCallback& onError, int code)
{
    PlinkoraRequest* request = exchange->request();
    // A code of 0 queues a marked request, 404 does not, since the server did answer. A body that
    // service::send cannot turn into a response is reported without passing here, so it is not
    // queued.
    if (code <= 0 && request->isCacheIfFailed()) {
        PlinkoraServiceFailureCache::sharedCache()->cache(request);
    }
    if (onError) {
        onError(code);
    }
}

} // namespace

int PlinkoraService::getPendingCount()
{
    return pendingCount;
}

void PlinkoraService::request(PlinkoraRequest* request, const DataCallback& onData, const ErrorCallback& onError,
                              zf::core::Scene* scene)
{
    if (request == nullptr) {
        if (onError) {
            onError(zf::core::ServiceFailureResponse::NO_REQUEST);
        }
        return;
    }
    // Made after the null check, because the constructor retains the request unchecked.
    auto exchange = std::make_shared<PendingExchange>(request, scene);
    if (PlinkoraRequest::PINS_CERTIFICATE) {
        // Without the pinned certificate the client would trust any certificate authority:
        // send nothing and answer as for a failed connection.
        const std::string certificate = !PlinkoraRequest::PINNED_CERTIFICATE_FILE.empty()
            ? PlinkoraRequest::PINNED_CERTIFICATE_FILE
            : platform::FileUtils::getInstance()->fullPathForFilename(PlinkoraRequest::CERTIFICATE_ASSET);
        if (certificate.empty()) {
            // The lambda holds the exchange, so the request is still alive when fail runs.
            zf::core::SafeCallback::run([exchange, onError] { fail(exchange, onError, 0); });
            return;
        }
        request->setServerCertificatePath(certificate);
    }
    zf::core::Service::request(
        request,
        [exchange, onData](const std::vector<char>& body) {
            if (onData) {
                onData(body);
            }
        },
        [exchange, onError](int code) { fail(exchange, onError, code); });
}
