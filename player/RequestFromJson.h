#pragma once

#include "player/ServiceRequestType.h"

#include <rapidjson/document.h>

class PlinkoraRequest;

namespace service {
namespace request {

// A new autoreleased request of that kind built from its cached JSON; null for a kind
// without a rebuild (3, 13, 23, and those whose requests are not built here) or when the
// rebuild fails.
PlinkoraRequest* requestFromJson(Type type, const rapidjson::Value& json);

} // namespace request
} // namespace service
