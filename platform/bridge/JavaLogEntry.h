#pragma once

#include "platform/bridge/JavaValue.h"
#include "platform/bridge/NativeMethodSignature.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One line of the Java log: a static call that reached a stand-in, a native
// registration, or a native fired by the Java side.
struct JavaLogEntry {
    enum class Kind { CALL, NATIVE_REGISTERED, NATIVE_FIRED, NATIVE_DROPPED };

    // Logged arguments own their data: a byte buffer is copied into BYTES.
    struct Bytes {
        std::string data;
        bool operator==(const Bytes& other) const { return data == other.data; }
    };
    using Value = std::variant<bool, std::int32_t, std::int64_t, float, std::string, Bytes>;

    Kind kind = Kind::CALL;
    std::string classPath;
    std::string method;
    // The JNI signature of a call or of the native's kind.
    std::string signature;
    // Arguments of a call; empty for native entries, whose arguments are in `nativeArguments`.
    std::vector<Value> arguments;
    std::string nativeArguments;

    const std::string& stringAt(std::size_t index) const { return std::get<std::string>(arguments.at(index)); }
    std::int32_t intAt(std::size_t index) const { return std::get<std::int32_t>(arguments.at(index)); }
    // e.g. util/DeviceUtils.openUrl("https://a/b"), ad/AdManager.showBanner(2)
    std::string describe() const;

    static Value copyArgument(const JavaValue& value);
    // Readable form of fired arguments, e.g. ("us-east-1", "", "id").
    static std::string describeNativeArguments(const NativeArguments& arguments);
};

} // namespace platform
