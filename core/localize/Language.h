#pragma once

#include <string>

namespace zf {
namespace core {

// The languages the game is offered in, with their codes, English names and own names.
class Language {
public:
    enum Type : int {
        ENGLISH = 0,
        JAPANESE = 1,
        CHINESE_SIMPLIFIED = 2,
        CHINESE_TRADITIONAL = 3,
        KOREAN = 4,
        SPANISH = 5,
        FRENCH = 6,
        GERMAN = 7,
        INDONESIAN = 8,
        SWEDISH = 9,
        RUSSIAN = 10,
        ITALIAN = 11,
        DUTCH = 12,
        VIETNAMESE = 13,
        FINNISH = 14,
        TURKISH = 15,
        PORTUGUESE_BRAZIL = 16,
        MALAY = 17,
        THAI = 18,
        HINDI = 19,
        ARABIC = 20,
    };
    static constexpr int COUNT = 21;

    Language() = delete;

    // A type outside 0 to 20 gives the texts of English.
    static const std::string& stringFromType(Type type);
    static const std::string& displayStringFromType(Type type);
    static const std::string& displayStringFromTypeInSelf(Type type);
    // Exact, case-sensitive matches; a text that matches nothing gives English.
    static Type typeFromString(const std::string& code);
    static Type typeFromDisplayString(const std::string& name);

    static bool isValidType(int type) { return type >= 0 && type < COUNT; }
};

} // namespace core
} // namespace zf
