#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// A direct byte buffer as it crosses the bridge: an address and a capacity.
// Going to Java it views the caller's memory and is valid only during the call;
// coming back it views memory of the Java side, which the caller copies at once.
struct JavaByteBuffer {
    const char* address = nullptr;
    int capacity = 0;
};

// One argument or result of a static Java call. std::monostate is "void" for a
// result and "no answer" when a call could not be made.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, JavaByteBuffer>;
using JavaArguments = std::vector<JavaValue>;

} // namespace platform
