#pragma once

#include "platform/bridge/JniTypes.h"

#include <string>

namespace zf {
namespace core {

// What a native answer does with a Java string: copies it at once, a null string as "".
class NativeText {
public:
    NativeText() = delete;

    static std::string copy(platform::jstring text) { return text != nullptr ? std::string(text) : std::string(); }
};

} // namespace core
} // namespace zf
