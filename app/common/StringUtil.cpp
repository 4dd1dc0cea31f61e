/*
 * Shortens text counted in UTF-8 characters, not bytes, and groups the digits of integers.
 */
#include "app/common/StringUtil.h"

#include "core/StringUtils.h"

#include <algorithm>

using zf::core::StringUtils;

std::string StringUtil::truncate(const std::string& text, int maxLength, const std::string& suffix)
{
    if (StringUtils::lengthOfUTF8String(text) <= maxLength) {
        return text;
    }
    const int kept = maxLength - StringUtils::lengthOfUTF8String(suffix);
    // With maxLength 2 and suffix "..." kept is -1 and the result is "..".
    if (kept < 0) {
        return StringUtils::subStrUTF8String(suffix, 0, std::max(maxLength, 0));
    }
    return StringUtils::subStrUTF8String(text, 0, kept) + suffix;
}

std::string StringUtil::addComma(int value)
{
    const std::string digits = std::to_string(value);
    const std::size_t signLength = value < 0 ? 1 : 0;
    std::string grouped = digits;
    // Going from the right keeps the remaining positions valid: 1234567 gets commas at 4, then at
    // 1.
    for (std::size_t end = digits.size(); end > signLength + 3; end -= 3) {
        grouped.insert(end - 3, ",");
    }
    return grouped;
}
