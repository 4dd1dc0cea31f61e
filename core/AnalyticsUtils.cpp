/*
 * Forwards each analytics call to the static Java method of the same name through JNIUtils; no
 * state is kept here and no result comes back.
 */
#include "core/AnalyticsUtils.h"

#include "core/JNIUtils.h"

namespace zf {
namespace core {

namespace {

constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/util/AnalyticsUtils";

} // namespace

void AnalyticsUtils::initializeSDK(const std::string& trackingId)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "initializeSDK", trackingId);
}

void AnalyticsUtils::sendScreen(const std::string& name)
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "sendScreen", name);
}

void AnalyticsUtils::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                               int value)
{
    // Such an event is dropped without a word to the caller; a value of 0 is still sent.
    if (category.empty() || action.empty()) {
        return;
    }
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "sendEvent", category, action, label, value);
}

} // namespace core
} // namespace zf
