#pragma once

#include "core/bridge/RegionType.h"

#include <string>

namespace zf {
namespace core {
namespace aws {

// What the cloud SDK is configured with: its default region and the identity pool.
struct Settings {
    struct Defaults {
        RegionType region = US_WEST_2;
    };
    struct Cognito {
        RegionType region = US_EAST_1;
        // "<region>:<uuid>"
        std::string identityPoolId;
    };

    Defaults defaults;
    Cognito cognito;
};

} // namespace aws
} // namespace core
} // namespace zf
