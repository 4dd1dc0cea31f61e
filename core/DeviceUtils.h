#pragma once

#include "core/localize/Language.h"

#include <cstdint>
#include <string>

namespace zf {
namespace core {

// The device as the Java side reports it, and the browser, mailer and quit actions.
// Queries give "" or 0 when the Java side does not answer; actions then do nothing.
class DeviceUtils {
public:
    static constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/util/DeviceUtils";

    DeviceUtils() = delete;

    // The device language; "pt" is reported as "pt-BR" and "in" as "id".
    static std::string getCurrentLanguageCode();
    // The type of that code; English when it names none of the languages. Defined with
    // the language tables, so callers link the localisation library.
    static Language::Type getCurrentLanguageType();
    // The reported country when it is a valid code (or "Z0"/"Z1"), else "Z0". Defined
    // with the country table, so callers link the localisation library.
    static std::string getCountryCode();
    static std::int32_t getUtcOffsetInMilliseconds();
    static std::string getModel();
    static std::string getManufacturer();
    static std::string getOSVersion();
    static std::string getUUID();
    // The push-notification token.
    static std::string getDeviceToken();

    static void openUrl(const std::string& url);
    static void openMailer(const std::string& address, const std::string& subject, const std::string& body);
    static void exitApplication();
};

} // namespace core
} // namespace zf
