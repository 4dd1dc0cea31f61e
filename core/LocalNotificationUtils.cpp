/*
 * Forwards local notification requests to static methods of one Java class through JNIUtils,
 * keeping no state of its own.
 */
#include "core/LocalNotificationUtils.h"

#include "core/JNIUtils.h"

#include <algorithm>
#include <limits>

namespace zf {
namespace core {

namespace {

constexpr const char* CLASS_NAME = "jp/co/zofarin/libzfcore/util/LocalNotificationUtils";

} // namespace

void LocalNotificationUtils::setLocalNotification(const std::string& text, long delay)
{
    // Where long has 64 bits, 3000000000 becomes 2147483647. The cast below then selects the
    // (text, int) overload; a long would look the method up under another signature.
    const long seconds = std::clamp(delay, static_cast<long>(std::numeric_limits<int>::min()),
                                    static_cast<long>(std::numeric_limits<int>::max()));
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "setLocalNotification", text, static_cast<int>(seconds));
}

void LocalNotificationUtils::clearAllLocalNotifications()
{
    JNIUtils::callStaticVoidMethod(CLASS_NAME, "clearAllLocalNotifications");
}

void LocalNotificationUtils::registerSettingsForIOS() {}

} // namespace core
} // namespace zf
