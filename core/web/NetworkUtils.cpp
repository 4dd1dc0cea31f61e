/*
 * Leaves the escaping to a static Java method that, as the signature says, takes one String and
 * returns one.
 */
#include "core/web/NetworkUtils.h"

#include "platform/bridge/JavaBridge.h"

namespace zf {
namespace core {

std::string NetworkUtils::urlencode(const std::string& text)
{
    return platform::JavaBridge::callStaticStringMethod("jp.co.zofarin.libzfcore.util.NetworkUtils", "urlEncode",
                                                        "(Ljava/lang/String;)Ljava/lang/String;", text);
}

} // namespace core
} // namespace zf
