#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace platform {

// The kinds of native callback the Java side can call, by the JNI signature they
// are registered under. The values are fixed.
enum class NativeMethodSignature : int {
    VOID_NO_ARGS = 0, // ()V
    BOOLEAN = 1, // (Z)V
    INT = 2, // (I)V
    STRING = 3, // (Ljava/lang/String;)V
    STRING_ARRAY = 4, // ([Ljava/lang/String;)V
    INT_STRING_ARRAY = 5, // (I[Ljava/lang/String;)V
    STRING_BOOLEAN = 6, // (Ljava/lang/String;Z)V
    STRING_STRING = 7, // (Ljava/lang/String;Ljava/lang/String;)V
    STRING_STRING_STRING = 8, // (Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V
};

constexpr int NATIVE_METHOD_SIGNATURE_COUNT = 9;

// The JNI signature text of a kind; "" for a value outside the table.
const char* nativeMethodSignatureText(NativeMethodSignature kind);

using StringList = std::vector<std::string>;

// A native function with the parameters of its kind; the alternative's index is the kind.
using NativeCallback =
    std::variant<std::function<void()>, std::function<void(bool)>, std::function<void(std::int32_t)>,
                 std::function<void(const std::string&)>, std::function<void(const StringList&)>,
                 std::function<void(std::int32_t, const StringList&)>, std::function<void(const std::string&, bool)>,
                 std::function<void(const std::string&, const std::string&)>,
                 std::function<void(const std::string&, const std::string&, const std::string&)>>;

// The arguments the Java side fires a native with; the alternative's index is the kind.
using NativeArguments =
    std::variant<std::tuple<>, std::tuple<bool>, std::tuple<std::int32_t>, std::tuple<std::string>,
                 std::tuple<StringList>, std::tuple<std::int32_t, StringList>, std::tuple<std::string, bool>,
                 std::tuple<std::string, std::string>, std::tuple<std::string, std::string, std::string>>;

static_assert(std::variant_size_v<NativeCallback> == NATIVE_METHOD_SIGNATURE_COUNT);
static_assert(std::variant_size_v<NativeArguments> == NATIVE_METHOD_SIGNATURE_COUNT);

inline NativeMethodSignature kindOf(const NativeCallback& callback)
{
    return static_cast<NativeMethodSignature>(callback.index());
}

inline NativeMethodSignature kindOf(const NativeArguments& arguments)
{
    return static_cast<NativeMethodSignature>(arguments.index());
}

} // namespace platform
