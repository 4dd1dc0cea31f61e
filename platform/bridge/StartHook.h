#pragma once

#include "platform/bridge/JniTypes.h"

// The application start hook. The game defines it; the program hands it to the desktop
// runner, which calls it once before the first frame, as the Java side does when the
// native library is loaded.
extern "C" void platform_application_start(platform::JNIEnv* env, platform::jobject caller);

namespace platform {

using StartHook = void (*)(JNIEnv* env, jobject caller);

} // namespace platform
