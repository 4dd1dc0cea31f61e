#pragma once

#include "core/web/ServiceRequest.h"

#include <string>

namespace zf {
namespace core {

// The GET of one picture.
class ImageRequest : public ServiceRequest {
public:
    static ImageRequest* create(const std::string& url);

protected:
    ImageRequest() = default;
    bool initWithUrl(const std::string& url);
};

} // namespace core
} // namespace zf
