/*
 * Translates between language types, codes and names through one constant table. Lookups by type
 * index the table directly, while lookups by text scan it from the first row. Both directions end
 * at the English row when nothing fits, so a caller cannot tell an unknown input from real
 * English.
 */
#include "core/localize/Language.h"

#include <array>

namespace zf {
namespace core {

namespace {

struct LanguageNames {
    std::string code;
    std::string englishName;
    std::string ownName;
};

const std::array<LanguageNames, Language::COUNT>& languageTable()
{
    // The row position is the enum value, so the order must follow Language::Type: row 16 holds
    // "pt-BR" because PORTUGUESE_BRAZIL is 16. A new language needs its enum value, a higher COUNT
    // and its row together; a row too few still compiles and leaves empty strings.
    static const std::array<LanguageNames, Language::COUNT> table = {{
        {"en", "English", "English"},
        {"ja", "Japanese", "日本語"},
        {"zh-Hans", "Chinese, Simplified", "简体字"},
        {"zh-Hant", "Chinese, Traditional", "繁體字"},
        {"ko", "Korean", "한국어"},
        {"es", "Spanish", "Español"},
        {"fr", "French", "Français"},
        {"de", "German", "Deutsch"},
        {"id", "Indonesian", "Bahasa Indonesia"},
        {"sv", "Swedish", "svenska"},
        // The first letter is a Latin capital P.
        {"ru", "Russian", "P\u0443\u0441\u0441\u043a\u0438\u0439"},
        {"it", "Italian", "Italiano"},
        {"nl", "Dutch", "Nederlands"},
        {"vi", "Vietnamese", "Tiếng Việt"},
        {"fi", "Finnish", "Suomalainen"},
        {"tr", "turkish", "Türk"},
        {"pt-BR", "Portuguese(Brazil)", "Português brasileiro"},
        {"ms", "Malay", "Melayu"},
        {"th", "Thai", "ไทย"},
        {"hi", "Hindi", "हिन्दी"},
        {"ar", "Arabic", "العربية"},
    }};
    return table;
}

const LanguageNames& namesOf(Language::Type type)
{
    // std::array does not check the index in operator[], so a cast value such as 21 has to be
    // caught before the access.
    return languageTable()[Language::isValidType(type) ? type : Language::ENGLISH];
}

// The field is a pointer to member, which lets one scan serve both codes and English names.
template <typename Field>
Language::Type findType(const std::string& text, Field field)
{
    const auto& table = languageTable();
    for (int type = 0; type < Language::COUNT; ++type) {
        // The whole text must be equal: "zh" or "en-US" matches no row and ends as ENGLISH.
        if (table[type].*field == text) {
            return static_cast<Language::Type>(type);
        }
    }
    return Language::ENGLISH;
}

} // namespace

const std::string& Language::stringFromType(Type type)
{
    return namesOf(type).code;
}

const std::string& Language::displayStringFromType(Type type)
{
    return namesOf(type).englishName;
}

const std::string& Language::displayStringFromTypeInSelf(Type type)
{
    return namesOf(type).ownName;
}

Language::Type Language::typeFromString(const std::string& code)
{
    return findType(code, &LanguageNames::code);
}

Language::Type Language::typeFromDisplayString(const std::string& name)
{
    return findType(name, &LanguageNames::englishName);
}

} // namespace core
} // namespace zf
