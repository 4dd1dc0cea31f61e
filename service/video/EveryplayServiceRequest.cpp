/*
 * Builds the request for one stage's replay list: create() allocates, and initWithStage sets the
 * address, connect timeout and certificate once the base class has initialised.
 */
#include "service/video/EveryplayServiceRequest.h"

#include "service/cloud/StorageHost.h"

#include <new>

namespace {

constexpr const char* CONTENTS_FOLDER = "contents/";

} // namespace

EveryplayServiceRequest* EveryplayServiceRequest::create(int stageNumber, int connectTimeoutSeconds)
{
    auto* request = new (std::nothrow) EveryplayServiceRequest();
    return platform::autoreleaseIfInitialized(
        request, request != nullptr && request->initWithStage(stageNumber, connectTimeoutSeconds));
}

bool EveryplayServiceRequest::initWithStage(int stageNumber, int connectTimeoutSeconds)
{
    if (!zf::core::ServiceRequest::init()) {
        return false;
    }
    // Stage 3 becomes "stage3.json", without padding.
    setPath("stage" + std::to_string(stageNumber) + ".json");
    setTimeoutForConnect(connectTimeoutSeconds);
    setServerCertificatePath(StorageHost::getCertificatePath());
    return true;
}

void EveryplayServiceRequest::setPath(const std::string& path)
{
    // The parts are joined with no separator added, so the bucket address has to bring its own
    // trailing slash.
    setUrl(StorageHost::getBucketUrl() + CONTENTS_FOLDER + path);
}
