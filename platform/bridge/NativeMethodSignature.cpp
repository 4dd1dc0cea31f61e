/*
 * Maps a callback kind to its JNI signature through a table indexed by the enum's value, so the
 * rows must keep the enum's order.
 */
#include "platform/bridge/NativeMethodSignature.h"

namespace platform {

const char* nativeMethodSignatureText(NativeMethodSignature kind)
{
    static constexpr const char* TEXTS[NATIVE_METHOD_SIGNATURE_COUNT] = {
        "()V",
        "(Z)V",
        "(I)V",
        "(Ljava/lang/String;)V",
        "([Ljava/lang/String;)V",
        "(I[Ljava/lang/String;)V",
        "(Ljava/lang/String;Z)V",
        "(Ljava/lang/String;Ljava/lang/String;)V",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
    };
    const int index = static_cast<int>(kind);
    // The range check covers integers cast to the enum.
    return index >= 0 && index < NATIVE_METHOD_SIGNATURE_COUNT ? TEXTS[index] : "";
}

} // namespace platform
