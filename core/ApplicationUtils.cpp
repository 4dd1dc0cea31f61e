/*
 * Asks a Java class for the application's versions, store page and installed applications through
 * JNIUtils, whose fallbacks of "" and false reach the caller unchanged. The developer page alone
 * is answered from a constant, without Java.
 */
#include "core/ApplicationUtils.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {

namespace {

constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/util/ApplicationUtils";

} // namespace

std::string ApplicationUtils::getCurrentExternalVersion()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getCurrentExternalVersion");
}

std::string ApplicationUtils::getCurrentInternalVersion()
{
    return JNIUtils::callStaticStringMethod(CLASS_NAME, "getCurrentInternalVersion");
}

std::string ApplicationUtils::getStoreUrl(UrlType type)
{
    switch (type) {
    case APPLICATION_PAGE:
    case APPLICATION_PAGE_LINK:
        return JNIUtils::callStaticStringMethod(CLASS_NAME, "getApplicationStoreUrl");
    case DEVELOPER_PAGE:
        return DEVELOPER_PAGE_URL;
    }
    // Reached only by a number cast to UrlType that matches no case.
    return "";
}

bool ApplicationUtils::isInstalled(ZFApplication::Type type)
{
    return JNIUtils::callStaticBoolMethod(CLASS_NAME, "isInstalled", type);
}

} // namespace core
} // namespace zf
