#include "tests/core/JavaSideFixture.h"

#include "core/DeviceUtils.h"

#include <gtest/gtest.h>

using zf::core::DeviceUtils;
using zf::core::Language;

namespace {

class DeviceUtilsLocaleTest : public JavaSideFixture {
protected:
    void report(const std::string& language, const std::string& country)
    {
        // Edits a copy and writes it back, so the other device facts keep their values.
        auto facts = standIns.device().getFacts();
        facts.languageCode = language;
        facts.countryCode = country;
        standIns.device().setFacts(facts);
    }
};

TEST_F(DeviceUtilsLocaleTest, LanguageTypeFollowsTheMappedCode)
{
    const std::pair<const char*, Language::Type> cases[] = {
        {"pt", Language::PORTUGUESE_BRAZIL}, {"in", Language::INDONESIAN}, {"id", Language::INDONESIAN},
        {"zh", Language::ENGLISH},           {"ja", Language::JAPANESE},   {"", Language::ENGLISH},
    };
    for (const auto& [reported, expected] : cases) {
        report(reported, "JP");
        EXPECT_EQ(DeviceUtils::getCurrentLanguageType(), expected) << reported;
    }
}

TEST_F(DeviceUtilsLocaleTest, CountryCodeMustBeValidOrBecomesUnknown)
{
    // The match is case-sensitive, so "jp" gives "Z0", while the special code "Z1" passes
    // unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"JP", "JP"}, {"jp", "Z0"}, {"", "Z0"}, {"Z2", "Z0"}, {"Z1", "Z1"}, {"Z0", "Z0"},
    };
    for (const auto& [reported, expected] : cases) {
        report("en", reported);
        EXPECT_EQ(DeviceUtils::getCountryCode(), expected) << reported;
    }
}

TEST_F(DeviceUtilsLocaleTest, WithoutTheJavaSideTheDefaultsApply)
{
    removeJavaSide();
    EXPECT_EQ(DeviceUtils::getCurrentLanguageType(), Language::ENGLISH);
    EXPECT_EQ(DeviceUtils::getCountryCode(), "Z0");
}

} // namespace
