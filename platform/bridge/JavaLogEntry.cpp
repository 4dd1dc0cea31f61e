/*
 * Turns bridge traffic into log entries that own their data and into one-line text. copyArgument
 * detaches a call's arguments from the caller's memory, and describe formats them when the text is
 * wanted. Arguments of fired natives go straight to text through describeNativeArguments, and
 * describe only appends that text. Both paths format single values with describeValue, so a value
 * looks the same in either.
 */
#include "platform/bridge/JavaLogEntry.h"

#include <cstdio>
#include <tuple>
#include <type_traits>

namespace platform {

namespace {

// Keeps an entry on one line: a"b becomes "a\"b" and a newline becomes \x0a. Bytes from 0x20 up,
// UTF-8 sequences included, pass unchanged.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and be taken for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string describeValue(const JavaLogEntry::Value& value)
{
    struct Visitor {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        // The suffixes tell the types apart: 5 is an int, 5L a long and 5f a float.
        std::string operator()(std::int64_t number) const { return std::to_string(number) + "L"; }
        std::string operator()(float number) const
        {
            char text[32];
            std::snprintf(text, sizeof text, "%gf", static_cast<double>(number));
            return text;
        }
        std::string operator()(const std::string& text) const { return quoted(text); }
        std::string operator()(const JavaLogEntry::Bytes& bytes) const
        {
            // Only the size is shown, so a large buffer does not flood the log.
            return "bytes[" + std::to_string(bytes.data.size()) + "]";
        }
    };
    return std::visit(Visitor {}, value);
}

const char* kindPrefix(JavaLogEntry::Kind kind)
{
    switch (kind) {
    case JavaLogEntry::Kind::CALL:
        return "";
    case JavaLogEntry::Kind::NATIVE_REGISTERED:
        return "register ";
    case JavaLogEntry::Kind::NATIVE_FIRED:
        return "native ";
    case JavaLogEntry::Kind::NATIVE_DROPPED:
        return "dropped native ";
    }
    return "";
}

} // namespace

std::string JavaLogEntry::describe() const
{
    std::string text = kindPrefix(kind) + classPath + "." + method;
    // Gives for example "register a/B.m (I)V"; a registration has no arguments to show.
    if (kind == Kind::NATIVE_REGISTERED) {
        return text + " " + signature;
    }
    // nativeArguments already carries its own parentheses.
    if (kind != Kind::CALL) {
        return text + nativeArguments;
    }
    text += "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        text += (i == 0 ? "" : ", ") + describeValue(arguments[i]);
    }
    return text + ")";
}

JavaLogEntry::Value JavaLogEntry::copyArgument(const JavaValue& value)
{
    struct Visitor {
        // Value has no empty alternative, so a missing value is logged as an empty string.
        Value operator()(std::monostate) const { return std::string(); }
        Value operator()(bool flag) const { return flag; }
        Value operator()(std::int32_t number) const { return number; }
        Value operator()(std::int64_t number) const { return number; }
        Value operator()(float number) const { return number; }
        Value operator()(const std::string& text) const { return text; }
        Value operator()(const JavaByteBuffer& buffer) const
        {
            // The buffer is valid only during the call while the entry outlives it, hence the
            // copy. It goes by capacity, so zero bytes inside are kept.
            if (buffer.address == nullptr || buffer.capacity <= 0) {
                return Bytes {};
            }
            return Bytes {std::string(buffer.address, static_cast<std::size_t>(buffer.capacity))};
        }
    };
    return std::visit(Visitor {}, value);
}

std::string JavaLogEntry::describeNativeArguments(const NativeArguments& arguments)
{
    return std::visit(
        [](const auto& tuple) {
            std::string text = "(";
            bool first = true;
            auto append = [&](const auto& element) {
                using Element = std::decay_t<decltype(element)>;
                text += first ? "" : ", ";
                first = false;
                // Value has no list alternative, so lists are formatted here. A string "a", a list
                // of x and y, and true give ("a", ["x", "y"], true).
                if constexpr (std::is_same_v<Element, StringList>) {
                    text += "[";
                    for (std::size_t i = 0; i < element.size(); ++i) {
                        text += (i == 0 ? "" : ", ") + quoted(element[i]);
                    }
                    text += "]";
                } else {
                    text += describeValue(JavaLogEntry::Value(element));
                }
            };
            // The comma fold runs from left to right, which keeps the tuple's order and lets
            // `first` place the separators. An empty tuple gives "()".
            std::apply([&](const auto&... elements) { (append(elements), ...); }, tuple);
            return text + ")";
        },
        arguments);
}

} // namespace platform
