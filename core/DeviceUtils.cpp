/*
 * Each function makes one JNIUtils call on the same Java class and returns its answer, or the
 * fallback when there is none. Only the language code is changed on the way.
 */
#include "core/DeviceUtils.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {

std::string DeviceUtils::getCurrentLanguageCode()
{
    std::string code = JNIUtils::callStaticStringMethod(CLASS_NAME, "getLanguageCode");
    // A bare "pt" is narrowed to the Brazilian code, while a code that already names a region does
    // not match and passes as it is.
    if (code == "pt") {
        code = "pt-BR";
    }
    // "in" is the old ISO 639 code for Indonesian, which Java has long reported in place of "id".
    if (code == "in") {
        code = "id";
    }
    return code;
}

std::int32_t DeviceUtils::getUtcOffsetInMilliseconds()
{
    return JNIUtils::callStaticIntMethod(CLASS_NAME, "getUtcOffsetInMilliseconds");
}

std::string DeviceUtils::getModel()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getModel");
}

std::string DeviceUtils::getManufacturer()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getManufacturer");
}

std::string DeviceUtils::getOSVersion()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getOSVersion");
}

std::string DeviceUtils::getUUID()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getUUID");
}

std::string DeviceUtils::getDeviceToken()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getDeviceToken");
}

void DeviceUtils::openUrl(const std::string& url)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "openUrl", url);
}

void DeviceUtils::openMailer(const std::string& address, const std::string& subject, const std::string& body)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "openMailer", address, subject, body);
}

void DeviceUtils::exitApplication()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "exitApplication");
}

} // namespace core
} // namespace zf
