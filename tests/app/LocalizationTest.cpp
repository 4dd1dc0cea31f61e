#include "app/common/LocalizeManager.h"
#include "app/common/LocalizedTemplate.h"
#include "app/common/TimeUtil.h"
#include "app/common/UserDefaultUtil.h"
#include "core/localize/LabelUtils.h"
#include "core/localize/Language.h"
#include "platform/text/Label.h"
#include "tests/app/AppFixture.h"
#include "tests/support/LangFile.h"

#include <map>
#include <set>

using zf::core::Language;

namespace {

std::map<std::string, std::string> readLangFile(const std::string& code)
{
    return LangFile::read(code).texts;
}

// The kinds of a template's placeholders in order, "s" or "d".
std::string placeholders(const std::string& text)
{
    std::string kinds;
    // Comparing i + 1 with the size keeps the look-ahead inside the text and also copes with an
    // empty one. A lone percent sign at the end is ignored.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%') {
            if (text[i + 1] != '%') {
                kinds += text[i + 1];
            }
            // Steps over the character after the sign, so the second half of "%%" cannot start a
            // placeholder. "%s has %d%%" gives "sd".
            ++i;
        }
    }
    return kinds;
}

class LocalizationTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        platform::FileUtils::getInstance()->setSearchPaths({std::string(PLINKORA_SOURCE_DIR) + "/res/"});
    }
    void TearDown() override
    {
        // The file utilities are shared by the whole process, so the path is cleared for the tests
        // that follow.
        platform::FileUtils::getInstance()->setSearchPaths({});
        AppFixture::TearDown();
    }
    // Stores the choice as the player's setting and then reloads, because the strings already
    // loaded belong to the earlier language.
    void chooseLanguage(Language::Type type)
    {
        UserDefaultUtil::setIntegerForKey(user_default::Key::LANGUAGE_IN_APP, type);
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
    }
};

TEST_F(LocalizationTest, EveryLanguageHasEveryKeyWithTheSamePlaceholders)
{
    const auto english = readLangFile("en");
    ASSERT_FALSE(english.empty());
    // The loop below measures the other files against English only, so a key missing from all of
    // them would go unseen without this list.
    for (const char* key : {"TITLE_TAP_TO_START", "TIME_UNIT_DAY", "TIME_UNIT_HOUR", "TIME_UNIT_MIN", "TIME_UNIT_SEC",
                            "CRAFT_OBJECT_LIMIT_ERROR_POPUP_DESCRIPTION", "COMMON_CLOSE_BUTTON"}) {
        EXPECT_EQ(english.count(key), 1u) << key;
    }
    // English must stay out of this range, as the last check of the loop requires a text that
    // differs from the English one.
    for (int number = 1; number < Language::COUNT; ++number) {
        const std::string& code = Language::stringFromType(static_cast<Language::Type>(number));
        const auto translated = readLangFile(code);
        std::set<std::string> keys;
        for (const auto& [key, text] : translated) {
            keys.insert(key);
            EXPECT_FALSE(text.empty()) << code << " " << key;
            // at() throws for a key English lacks. Such a key is skipped here and reported by the
            // comparison of the key sets.
            if (english.count(key) != 0) {
                EXPECT_EQ(placeholders(text), placeholders(english.at(key))) << code << " " << key;
            }
        }
        std::set<std::string> englishKeys;
        for (const auto& entry : english) {
            englishKeys.insert(entry.first);
        }
        EXPECT_EQ(keys, englishKeys) << code;
        // Catches a file that was copied from English and never translated.
        EXPECT_NE(translated.at("TITLE_TAP_TO_START"), english.at("TITLE_TAP_TO_START")) << code;
    }
}

TEST_F(LocalizationTest, EveryLanguagesTextsShapeWithoutMissingGlyphs)
{
    zf::core::LabelUtils::registerDefaultLanguage(Language::ENGLISH);
    zf::core::LabelUtils::registerFont(Language::ENGLISH, "");
    for (int number = 0; number < Language::COUNT; ++number) {
        const auto type = static_cast<Language::Type>(number);
        for (const auto& [key, text] : readLangFile(Language::stringFromType(type))) {
            platform::Label* label = zf::core::LabelUtils::createLabel(text, 34, platform::Color3B::WHITE, type);
            ASSERT_NE(label, nullptr);
            const auto& glyphs = label->getTextLayout().glyphs;
            EXPECT_FALSE(glyphs.empty());
            for (const auto& glyph : glyphs) {
                // Glyph index 0 is the font's missing-glyph entry, so it marks a character the
                // font cannot draw.
                EXPECT_NE(glyph.glyphIndex, 0u) << Language::stringFromType(type) << " " << key;
            }
        }
        EXPECT_NE(zf::core::LabelUtils::createLabel(Language::displayStringFromTypeInSelf(type), 34,
                                                    platform::Color3B::WHITE, type),
                  nullptr);
    }
}

TEST_F(LocalizationTest, ChosenLanguageWinsOverTheDeviceLanguage)
{
    auto facts = standIns.device().getFacts();
    facts.languageCode = "fr";
    standIns.device().setFacts(facts);
    LocalizeManager* manager = LocalizeManager::getInstance();
    // Nothing has been chosen yet, so the device's "fr" decides. After the choice below Thai wins,
    // although the device still reports French.
    EXPECT_EQ(manager->getLanguageType(), Language::FRENCH);
    manager->reloadLocalLocalizedStrings();
    EXPECT_EQ(manager->localize("TITLE_TAP_TO_START"), readLangFile("fr").at("TITLE_TAP_TO_START"));

    chooseLanguage(Language::THAI);
    EXPECT_EQ(manager->getLanguageType(), Language::THAI);
    EXPECT_EQ(manager->localize("TITLE_TAP_TO_START"), readLangFile("th").at("TITLE_TAP_TO_START"));
    EXPECT_EQ(manager->localize("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(LocalizationTest, TemplatesFillOnlyWhenPlaceholdersFitTheArguments)
{
    using Args = std::vector<LocalizedTemplate::Argument>;
    // Arguments must agree with the placeholders in number, order and kind: 100 fits %d but "100"
    // does not. Only plain %s, %d and %% are accepted, so %n, %x, %p, a width as in %08d and a
    // trailing percent sign are all refused.
    const std::tuple<const char*, Args, bool, const char*> cases[] = {
        {"up to %d objects", {100}, true, "up to 100 objects"},
        {"%s has %d%%", {"Ann", 5}, true, "Ann has 5%"},
        {"no placeholders", {}, true, "no placeholders"},
        {"up to %d objects", {}, false, ""},
        {"up to %d objects", {"100"}, false, ""},
        {"%s and %s", {"a"}, false, ""},
        {"%d", {1, 2}, false, ""},
        {"%n writes", {1}, false, ""},
        {"%x %p", {1, 2}, false, ""},
        {"%08d", {1}, false, ""},
        {"ends with %", {}, false, ""},
    };
    for (const auto& [text, arguments, fits, expected] : cases) {
        // The marker shows that a refused template leaves the output string as it was.
        std::string filled = "untouched";
        EXPECT_EQ(LocalizedTemplate::fill(text, arguments, filled), fits) << text;
        EXPECT_EQ(filled, fits ? std::string(expected) : "untouched") << text;
    }
}

TEST_F(LocalizationTest, TemplatesFallBackToTheLocalFileThenToTheKey)
{
    chooseLanguage(Language::ENGLISH);
    const std::string key = "CRAFT_OBJECT_LIMIT_ERROR_POPUP_DESCRIPTION";
    EXPECT_EQ(LocalizedTemplate::localize(key, {100}), "A stage can hold up to 100 objects.");
    // Arguments the local text does not take give the bare key.
    EXPECT_EQ(LocalizedTemplate::localize(key, {"100"}), key);
    EXPECT_EQ(LocalizedTemplate::localize("NO_SUCH_KEY", {1}), "NO_SUCH_KEY");
}

TEST_F(LocalizationTest, TimeTextsUseTheLocalisedUnits)
{
    chooseLanguage(Language::ENGLISH);
    // Only the largest unit that fits is shown and the rest is dropped: 9000 seconds are two and a
    // half hours and give "2 h". Zero and negative times give an empty text.
    const std::pair<int, const char*> texts[] = {
        {59, "59 sec"}, {60, "1 min"}, {9000, "2 h"}, {86400 * 3 + 5, "3 d"}, {0, ""}, {-5, ""},
    };
    for (const auto& [seconds, text] : texts) {
        EXPECT_EQ(TimeUtil::getTimeString(seconds), text) << seconds;
    }
    chooseLanguage(Language::JAPANESE);
    EXPECT_EQ(TimeUtil::getTimeString(9000), "2 時間");
}

TEST(TimeUtilTest, ClockTextsShowTheChosenUnits)
{
    // The second value is a sum of unit bits: 1 milliseconds, 2 seconds, 4 minutes, 8 hours and 16
    // days, so 14 is hours, minutes and seconds. Without showZero leading zero units are dropped,
    // as 63000 gives "01:03", but the last one stays, as 0 gives "00". With no day bit the hours
    // run past 24, as in "100:00:00".
    const std::tuple<int, int, bool, const char*> cases[] = {
        {3723000, 14, true, "01:02:03"},
        {63000, 14, false, "01:03"},
        {1500, 3, false, "01.500"},
        {360000000, 14, true, "100:00:00"},
        {90061001, 31, false, "01:01:01:01.001"},
        {0, 14, false, "00"},
        {0, 30, true, "00:00:00:00"},
        {5000, 2, false, "05"},
        {61000, 6, false, "01:01"},
    };
    for (const auto& [milliseconds, units, showZero, text] : cases) {
        EXPECT_EQ(TimeUtil::getTimeString(milliseconds, units, showZero), text) << milliseconds << " " << units;
    }
}

TEST_F(LocalizationTest, IntervalsReachTheHourOfALaterDayInLocalTime)
{
    // POSIX zone strings count westward, so "JST-9" is nine hours ahead of UTC.
    platform::Clock::setTimeZone("JST-9");
    // 2023-11-15 07:13:20 in Tokyo; 18:00 three days later is 3 days, 10 h 46 min 40 s away.
    EXPECT_EQ(TimeUtil::getTimeInterval(3, 18), 3 * 86400 + 10 * 3600 + 46 * 60 + 40);
    // An hour already past today gives a negative interval: 07:00 was 13 min 20 s ago.
    EXPECT_EQ(TimeUtil::getTimeInterval(0, 7), -(13 * 60 + 20));
}

} // namespace
