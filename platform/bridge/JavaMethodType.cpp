/*
 * Parses JNI method signatures into JavaType values and checks arguments and results against them.
 * parse walks the text once, sharing a position that parseType moves past each type it recognises.
 * The checks map each value to its type with javaTypeOf and demand an exact match, with no
 * widening from int to long.
 */
#include "platform/bridge/JavaMethodType.h"

#include <cstring>

namespace platform {

namespace {

constexpr const char* STRING_DESCRIPTOR = "Ljava/lang/String;";
constexpr const char* BYTE_BUFFER_DESCRIPTOR = "Ljava/nio/ByteBuffer;";
constexpr const char* STRING_ARRAY_DESCRIPTOR = "[Ljava/lang/String;";

// Moves the position only on a match, so another token can be tried at the same place. The
// position must not exceed the text's size, or compare throws; parseType checks that first.
bool consume(const std::string& text, std::size_t& position, const char* token)
{
    const std::size_t length = std::strlen(token);
    if (text.compare(position, length, token) != 0) {
        return false;
    }
    position += length;
    return true;
}

std::optional<JavaType> parseType(const std::string& text, std::size_t& position, bool allowVoid)
{
    if (position >= text.size()) {
        return std::nullopt;
    }
    switch (text[position]) {
    case 'V':
        ++position;
        // void is valid as a result only, so "(V)V" is refused.
        return allowVoid ? std::optional<JavaType>(JavaType::VOID) : std::nullopt;
    case 'Z':
        ++position;
        return JavaType::BOOLEAN;
    case 'I':
        ++position;
        return JavaType::INT;
    case 'J':
        ++position;
        return JavaType::LONG;
    case 'F':
        ++position;
        return JavaType::FLOAT;
    default:
        break;
    }
    if (consume(text, position, STRING_DESCRIPTOR)) {
        return JavaType::STRING;
    }
    if (consume(text, position, BYTE_BUFFER_DESCRIPTOR)) {
        return JavaType::BYTE_BUFFER;
    }
    if (consume(text, position, STRING_ARRAY_DESCRIPTOR)) {
        return JavaType::STRING_ARRAY;
    }
    return std::nullopt;
}

} // namespace

std::optional<JavaMethodType> JavaMethodType::parse(const std::string& signature)
{
    if (signature.empty() || signature[0] != '(') {
        return std::nullopt;
    }
    JavaMethodType type;
    std::size_t position = 1;
    // For "(Ljava/lang/String;I)V" the position goes from 1 to 19 after the String and to 20 after
    // the int, where the ")" ends the loop.
    while (position < signature.size() && signature[position] != ')') {
        const std::optional<JavaType> parameter = parseType(signature, position, false);
        if (!parameter) {
            return std::nullopt;
        }
        type.parameters.push_back(*parameter);
    }
    // The text ended without a ")".
    if (position >= signature.size()) {
        return std::nullopt;
    }
    ++position;
    const std::optional<JavaType> result = parseType(signature, position, true);
    // Text after the result type makes the signature invalid, as in "()VI".
    if (!result || position != signature.size()) {
        return std::nullopt;
    }
    type.result = *result;
    return type;
}

bool JavaMethodType::acceptsArguments(const JavaArguments& arguments) const
{
    // The equal sizes also keep parameters[i] in range below.
    if (arguments.size() != parameters.size()) {
        return false;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (javaTypeOf(arguments[i]) != parameters[i]) {
            return false;
        }
    }
    return true;
}

bool JavaMethodType::acceptsResult(const JavaValue& value) const
{
    // A void method therefore accepts only std::monostate; a handler that returns a bool for it is
    // refused.
    return javaTypeOf(value) == result;
}

// No value maps to STRING_ARRAY, so a signature with such a parameter parses but acceptsArguments
// refuses every call to it.
JavaType javaTypeOf(const JavaValue& value)
{
    struct Visitor {
        JavaType operator()(std::monostate) const { return JavaType::VOID; }
        JavaType operator()(bool) const { return JavaType::BOOLEAN; }
        JavaType operator()(std::int32_t) const { return JavaType::INT; }
        JavaType operator()(std::int64_t) const { return JavaType::LONG; }
        JavaType operator()(float) const { return JavaType::FLOAT; }
        JavaType operator()(const std::string&) const { return JavaType::STRING; }
        JavaType operator()(const JavaByteBuffer&) const { return JavaType::BYTE_BUFFER; }
    };
    return std::visit(Visitor {}, value);
}

} // namespace platform
