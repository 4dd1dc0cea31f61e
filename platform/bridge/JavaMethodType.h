#pragma once

#include "platform/bridge/JavaValue.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The Java types that appear in the bridge's method signatures.
enum class JavaType { VOID, BOOLEAN, INT, LONG, FLOAT, STRING, BYTE_BUFFER, STRING_ARRAY };

// A parsed method signature such as "(Ljava/lang/String;I)V".
struct JavaMethodType {
    std::vector<JavaType> parameters;
    JavaType result = JavaType::VOID;

    // Null when the text is not a signature made of the bridge's types.
    static std::optional<JavaMethodType> parse(const std::string& signature);
    // Whether the values have the parameter types, in order.
    bool acceptsArguments(const JavaArguments& arguments) const;
    // Whether a handler's value fits the result type (std::monostate for VOID).
    bool acceptsResult(const JavaValue& value) const;
};

// The type a value travels as; VOID for std::monostate.
JavaType javaTypeOf(const JavaValue& value);

} // namespace platform
