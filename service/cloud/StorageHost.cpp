/*
 * Keeps the storage address and certificate path in one shared record that starts from the build
 * setting; pointAt replaces both, and the getters read whatever is there at the time of the call.
 */
#include "service/cloud/StorageHost.h"

#include "service/ServiceSettings.h"
#include "service/cloud/AWSUtil.h"

namespace {

struct Host {
    std::string baseUrl = service_settings::S3_BASE_URL;
    std::string certificatePath;
};

Host& host()
{
    static Host instance;
    return instance;
}

} // namespace

const std::string& StorageHost::getBaseUrl()
{
    // A reference into the shared record: a later pointAt changes what it reads.
    return host().baseUrl;
}

std::string StorageHost::getBucketUrl()
{
    return host().baseUrl + AWSUtil::S3_BUCKET + "/";
}

const std::string& StorageHost::getCertificatePath()
{
    return host().certificatePath;
}

void StorageHost::pointAt(const std::string& baseUrl, const std::string& certificatePath)
{
    host().baseUrl = baseUrl;
    host().certificatePath = certificatePath;
}
