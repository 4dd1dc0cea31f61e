#pragma once

#include "core/web/ServiceResponse.h"

#include <rapidjson/document.h>

#include <vector>

namespace zf {
namespace core {

// The status file's body, parsed when asked.
class ServiceStatusResponse : public ServiceResponse {
public:
    static ServiceStatusResponse* create(const std::vector<char>& body);

    // A new document parsed from the body up to its first NUL; it carries the
    // parse error when the body is not JSON.
    rapidjson::Document getJson() const;

protected:
    ServiceStatusResponse() = default;
};

} // namespace core
} // namespace zf
