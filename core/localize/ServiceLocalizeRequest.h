#pragma once

#include "core/web/ServiceRequest.h"

#include <string>

namespace zf {
namespace core {

// A GET of one file of the remote localisation storage.
class ServiceLocalizeRequest : public ServiceRequest {
public:
    // The bucket holding the localisation files, and the storage endpoint followed by
    // the bucket and "/" (build settings); S3_HOST is empty when no endpoint is set.
    static std::string XRB_BACKET;
    static std::string S3_HOST;

    static ServiceLocalizeRequest* create();
    ~ServiceLocalizeRequest() override = default;

    bool init() override;
    // The URL becomes S3_HOST followed by the path.
    void setPath(const std::string& path);

protected:
    ServiceLocalizeRequest() = default;
};

} // namespace core
} // namespace zf
