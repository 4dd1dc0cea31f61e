// The device queries that need the language and country tables.
#include "core/DeviceUtils.h"

#include "core/JNIUtils.h"
#include "core/localize/Country.h"

namespace zf {
namespace core {

Language::Type DeviceUtils::getCurrentLanguageType()
{
    return Language::typeFromString(getCurrentLanguageCode());
}

std::string DeviceUtils::getCountryCode()
{
    std::string code = JNIUtils::callStaticStringMethod(CLASS_NAME, "getCountryCode");
    return Country::isValidCountryCode(code) ? code : Country::UNKNOWN_CODE;
}

} // namespace core
} // namespace zf
