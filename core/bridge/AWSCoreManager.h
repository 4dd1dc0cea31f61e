#pragma once

#include "core/bridge/AWSSettings.h"

#include <string>

namespace zf {
namespace core {
namespace aws {

// The one-time configuration of the cloud SDK on the Java side. Engine thread only.
class AWSCoreManager {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/aws/AWSCoreManager";

    AWSCoreManager() = delete;

    // The compact JSON text "configure" receives:
    // {"defaults":{"region":...},"cognito":{"region":...,"identityPoolId":...}}
    static std::string configurationText(const Settings& settings);
};

// Passes the settings to the Java side; every call is passed on.
void configure(const Settings& settings);

} // namespace aws
} // namespace core
} // namespace zf
