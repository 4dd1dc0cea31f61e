#pragma once

#include <string>

namespace zf {
namespace core {

class NetworkUtils {
public:
    NetworkUtils() = delete;

    // Escapes a query value through the Java side; "" when the Java method is missing.
    static std::string urlencode(const std::string& text);
};

} // namespace core
} // namespace zf
