#pragma once

#include "core/web/ServiceRequest.h"

namespace zf {
namespace core {

// The GET of the remote status file: no parameters, default time-outs, no pinned certificate.
class ServiceStatusRequest : public ServiceRequest {
public:
    static ServiceStatusRequest* create();

protected:
    ServiceStatusRequest() = default;
};

} // namespace core
} // namespace zf
