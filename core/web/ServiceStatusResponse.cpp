/*
 * Wraps the received body and parses it anew on each getJson call, so callers should keep the
 * document.
 */
#include "core/web/ServiceStatusResponse.h"

#include <new>

namespace zf {
namespace core {

ServiceStatusResponse* ServiceStatusResponse::create(const std::vector<char>& body)
{
    auto* response = new (std::nothrow) ServiceStatusResponse();
    return platform::autoreleaseIfInitialized(response, response != nullptr && response->init(body));
}

rapidjson::Document ServiceStatusResponse::getJson() const
{
    rapidjson::Document document;
    // The iterative parser keeps deeply nested input from using up the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(getData().c_str());
    return document;
}

} // namespace core
} // namespace zf
