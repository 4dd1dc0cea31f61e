#pragma once

#include <string>

// Shortening of names and thousands separators.
class StringUtil {
public:
    StringUtil() = delete;

    // At most maxLength UTF-8 characters: a longer text keeps its first
    // (maxLength - suffix length) characters and gets the suffix. When the suffix
    // alone is longer than maxLength, the result is the suffix cut to maxLength.
    static std::string truncate(const std::string& text, int maxLength, const std::string& suffix);
    // 1234567 gives "1,234,567"; a negative value keeps its sign in front of the groups.
    static std::string addComma(int value);
};
