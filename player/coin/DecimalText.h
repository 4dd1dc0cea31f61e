#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Reading of the decimal texts of the stored formats: leading white space and one sign
// are allowed, reading stops at the first character that is not a digit ("12abc" is
// 12). A text without digits or with a value outside the target range reads as nothing.
class DecimalText {
public:
    DecimalText() = delete;

    static std::optional<std::int32_t> readInt32(const std::string& text);
    static std::optional<std::uint32_t> readUInt32(const std::string& text);
    static std::optional<std::uint64_t> readUInt64(const std::string& text);
};
