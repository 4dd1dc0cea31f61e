#pragma once

#include "player/web/ServiceRequestType.h"

#include <rapidjson/document.h>

class PlinkoraRequest;

namespace service {
namespace request {

using Rebuilder = PlinkoraRequest* (*)(const rapidjson::Value& json);

// A new autoreleased request of that kind built from its cached JSON; null for a kind
// without a rebuilder (3, 13, 23, and those not yet set) or when the rebuild fails.
PlinkoraRequest* requestFromJson(Type type, const rapidjson::Value& json);

// Lets the folders whose requests live above player/ rebuild them: from now on, the
// kind's requests are rebuilt by that function.
void setRebuilder(Type type, Rebuilder rebuilder);

} // namespace request
} // namespace service
