#pragma once

#include <string>

namespace zf {
namespace core {

// The maker's other applications, by the number the Java side maps to a package.
// 0 is the one the house ad promotes.
namespace ZFApplication {
using Type = int;
} // namespace ZFApplication

// Facts about the installed application, from the Java side.
class ApplicationUtils {
public:
    // Which store address getStoreUrl gives; other values give none.
    enum UrlType : int {
        APPLICATION_PAGE = 0,
        APPLICATION_PAGE_LINK = 1, // the same page
        DEVELOPER_PAGE = 2,
    };

    // The maker's developer page on the store (configuration).
    static constexpr const char* DEVELOPER_PAGE_URL = "https://play.google.com/store/apps/developer?id=zofarin";

    ApplicationUtils() = delete;

    // The version name shown to users; "" when the Java side does not answer.
    static std::string getCurrentExternalVersion();
    // The internal version number as text; "" when the Java side does not answer.
    static std::string getCurrentInternalVersion();
    static std::string getStoreUrl(UrlType type);
    // False also when the Java side does not answer.
    static bool isInstalled(ZFApplication::Type type);
};

} // namespace core
} // namespace zf
