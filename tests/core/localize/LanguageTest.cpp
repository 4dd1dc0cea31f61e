/*
 * Checks the lookup tables for languages and countries. Language types are converted to codes and
 * display names and back, and input outside the table must come out as English. Country codes are
 * looked up for their names and validity, where an unknown code gives "Unknown" instead of an
 * error. The tests share no state of their own and need no fixture.
 */
#include "core/localize/Language.h"
#include "core/localize/Country.h"

#include <gtest/gtest.h>

#include <set>

using zf::core::Country;
using zf::core::Language;

namespace {

TEST(LanguageTest, CodesAndNamesMapBothWaysForEveryType)
{
    std::set<std::string> codes;
    std::set<std::string> names;
    // Walks the types by number, which relies on them being numbered from 0 to COUNT - 1 without
    // gaps.
    for (int number = 0; number < Language::COUNT; ++number) {
        const auto type = static_cast<Language::Type>(number);
        EXPECT_EQ(Language::typeFromString(Language::stringFromType(type)), type);
        EXPECT_EQ(Language::typeFromDisplayString(Language::displayStringFromType(type)), type);
        codes.insert(Language::stringFromType(type));
        names.insert(Language::displayStringFromType(type));
    }
    // A set drops duplicates, so a size of 21 also shows that no two languages share a code.
    // Adding a language changes this number and the next one.
    EXPECT_EQ(codes.size(), 21u);
    EXPECT_EQ(names.size(), 21u);
    EXPECT_EQ(Language::stringFromType(Language::CHINESE_TRADITIONAL), "zh-Hant");
    EXPECT_EQ(Language::displayStringFromTypeInSelf(Language::VIETNAMESE), "Tiếng Việt");
    // The Russian own name starts with a Latin capital P.
    EXPECT_EQ(Language::displayStringFromTypeInSelf(Language::RUSSIAN), "P\u0443\u0441\u0441\u043a\u0438\u0439");
}

TEST(LanguageTest, UnknownTypesAndTextsFallBackToEnglish)
{
    // Codes must match exactly: "pt" is not completed to "pt-BR", and "JA" fails because of its
    // case.
    for (const std::string text : {"pt", "JA", "zh", "", "en "}) {
        EXPECT_EQ(Language::typeFromString(text), Language::ENGLISH) << text;
    }
    EXPECT_EQ(Language::typeFromString("ja"), Language::JAPANESE);
    EXPECT_EQ(Language::typeFromString("pt-BR"), Language::PORTUGUESE_BRAZIL);
    // Display names match exactly too. Turkish is stored in lower case, so the capitalised form
    // falls back to English, and so does the Brazilian name with a blank before the bracket.
    EXPECT_EQ(Language::typeFromDisplayString("turkish"), Language::TURKISH);
    EXPECT_EQ(Language::typeFromDisplayString("Turkish"), Language::ENGLISH);
    EXPECT_EQ(Language::typeFromDisplayString("Portuguese(Brazil)"), Language::PORTUGUESE_BRAZIL);
    EXPECT_EQ(Language::typeFromDisplayString("Portuguese (Brazil)"), Language::ENGLISH);
    // 21 is the first number after the last type, and -1 lies below the first.
    for (const int number : {21, 22, -1}) {
        const auto type = static_cast<Language::Type>(number);
        EXPECT_EQ(Language::stringFromType(type), "en");
        EXPECT_EQ(Language::displayStringFromType(type), "English");
        EXPECT_EQ(Language::displayStringFromTypeInSelf(type), "English");
    }
}

TEST(CountryTest, TableHoldsTheAssignedCodesInOrderWithTheShortNames)
{
    const auto& countries = Country::getCountries();
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(countries.begin()->first, "AD");
    EXPECT_EQ(countries.begin()->second, "Andorra");
    EXPECT_EQ(countries.rbegin()->first, "ZW");
    EXPECT_EQ(countries.rbegin()->second, "Zimbabwe");
    // The special codes are not table entries, yet they have names and count as valid. Code that
    // only walks the table will not meet them.
    EXPECT_EQ(countries.count("Z0") + countries.count("Z1"), 0u);

    const std::pair<const char*, const char*> names[] = {
        {"JP", "Japan"},
        {"AX", "Åland Islands"},
        {"CI", "Côte d'Ivoire"},
        {"LA", "Lao People's Democratic Republic"},
        {"MF", "Saint Martin (French part)"},
        {"VN", "Viet Nam"},
        {"BA", "Bosnia"},
        {"CD", "DR Congo"},
        {"CZ", "Czech Republic"},
        {"KP", "DPR Korea"},
        {"KR", "Korea"},
        {"MK", "Macedonia"},
        {"SZ", "Swaziland"},
        {"TR", "Turkey"},
        {"VA", "Vatican City"},
        {"VI", "Virgin Islands, U.S."},
        {"Z1", "Game Master"},
        {"Z0", "Unknown"},
        {"jp", "Unknown"},
        {"", "Unknown"},
    };
    // Lower-case "jp" and the empty code get the same name as "Z0", so the name alone does not
    // tell an invalid code from the special one.
    for (const auto& [code, name] : names) {
        EXPECT_EQ(Country::getCountryName(code), name) << code;
    }
}

TEST(CountryTest, OnlyAssignedAndSpecialCodesAreValid)
{
    for (const std::string code : {"JP", "US", "Z0", "Z1"}) {
        EXPECT_TRUE(Country::isValidCountryCode(code)) << code;
    }
    // Lower case, unknown specials, user-assigned (AA, QM, XA, ZZ) and withdrawn (AN, YU) codes.
    for (const std::string code : {"jp", "Z2", "", "AA", "QM", "XA", "XK", "ZZ", "AN", "YU", "JPN"}) {
        EXPECT_FALSE(Country::isValidCountryCode(code)) << code;
    }
}

} // namespace
