#pragma once

namespace platform {

// Desktop shapes of the JNI handles that exported entry points take. The
// environment is never dereferenced here; a string is NUL-terminated UTF-8.
struct JNIEnv;
using jobject = void*;
using jstring = const char*;

} // namespace platform
