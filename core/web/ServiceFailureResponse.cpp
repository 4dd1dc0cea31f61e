/*
 * Builds the autoreleased error object; when the allocation fails, the autorelease helper gets
 * null and a false flag.
 */
#include "core/web/ServiceFailureResponse.h"

#include <new>

namespace zf {
namespace core {

ServiceFailureResponse* ServiceFailureResponse::create(int statusCode)
{
    auto* response = new (std::nothrow) ServiceFailureResponse(statusCode);
    return platform::autoreleaseIfInitialized(response, response != nullptr);
}

} // namespace core
} // namespace zf
