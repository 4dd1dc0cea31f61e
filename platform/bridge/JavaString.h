#pragma once

#include <string>

namespace platform {

// How a native string becomes a Java string on the desktop: its bytes up to the
// first NUL, with every byte that is not part of valid UTF-8 replaced by U+FFFD.
struct JavaString {
    std::string text;
    // True when invalid bytes were replaced.
    bool repaired = false;

    static JavaString fromNative(const std::string& bytes);
};

} // namespace platform
