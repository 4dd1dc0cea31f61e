/*
 * Checks which font LabelUtils picks for a label and when it returns no label. The font table
 * outlives a test, so SetUp copies it and TearDown registers the copied names again. A font file
 * that cannot be loaded serves as a probe: a null label shows that its language was the one
 * chosen.
 */
#include "core/localize/LabelUtils.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/text/Label.h"
#include "tests/core/JavaSideFixture.h"

using zf::core::LabelUtils;
using zf::core::Language;

namespace {

// The font table is process-wide: tests restore the fonts they change and leave
// other tests' languages alone (no entry can be removed).
class LabelUtilsTest : public JavaSideFixture {
protected:
    void SetUp() override { saved = LabelUtils::getFonts(); }
    void TearDown() override
    {
        // The name is enough to restore an entry, because registerFont derives the kind from it.
        for (const auto& [language, font] : saved) {
            LabelUtils::registerFont(language, font.name);
        }
        // The default language is not part of the saved map, so it is reset separately.
        LabelUtils::registerDefaultLanguage(Language::ENGLISH);
        platform::AutoreleasePool::getInstance().drain();
    }
    void setDeviceLanguage(const std::string& code)
    {
        auto facts = standIns.device().getFacts();
        facts.languageCode = code;
        standIns.device().setFacts(facts);
    }

    std::map<Language::Type, LabelUtils::Font> saved;
};

TEST_F(LabelUtilsTest, FontKindFollowsTheLowerCaseExtensionAnywhereInTheName)
{
    // The extension is searched for, not anchored at the end, so "a.ttf.backup" counts as a file.
    // Upper-case ".TTF" does not match and is taken for a system font.
    const std::pair<const char*, LabelUtils::FontKind> cases[] = {
        {"fonts/Main.ttf", LabelUtils::FontKind::FILE},   {"fonts/Main.otf", LabelUtils::FontKind::FILE},
        {"fonts/Main.TTF", LabelUtils::FontKind::SYSTEM}, {"a.ttf.backup", LabelUtils::FontKind::FILE},
        {"Helvetica", LabelUtils::FontKind::SYSTEM},      {"", LabelUtils::FontKind::SYSTEM},
    };
    for (const auto& [name, kind] : cases) {
        LabelUtils::registerFont(Language::KOREAN, name);
        EXPECT_EQ(LabelUtils::getFonts().at(Language::KOREAN).kind, kind) << name;
        EXPECT_EQ(LabelUtils::getFonts().at(Language::KOREAN).name, name);
    }
}

TEST_F(LabelUtilsTest, LabelsUseTheLanguagesFontElseTheDefaultLanguagesElseNone)
{
    EXPECT_EQ(LabelUtils::getFonts().at(Language::ENGLISH).name, "/system/fonts/DroidSans.ttf");
    // An empty name makes English a system font, so the labels below need no font file.
    LabelUtils::registerFont(Language::ENGLISH, "");
    platform::Label* label =
        LabelUtils::createLabel("日本語", 34, platform::Color3B(166, 166, 166), Language::JAPANESE);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), platform::Color3B(166, 166, 166));
    EXPECT_EQ(label->getFontSize(), 34.0f);

    // A font file that cannot be loaded gives no label.
    LabelUtils::registerFont(Language::JAPANESE, "missing.ttf");
    EXPECT_EQ(LabelUtils::createLabel("x", 34, platform::Color3B::WHITE, Language::JAPANESE), nullptr);

    // Hindi falls back to the default language: null while that is Japanese with its missing file,
    // and a label once it is English again.
    LabelUtils::registerDefaultLanguage(Language::JAPANESE);
    EXPECT_EQ(LabelUtils::createLabel("x", 34, platform::Color3B::WHITE, Language::HINDI), nullptr);
    LabelUtils::registerDefaultLanguage(Language::ENGLISH);
    EXPECT_NE(LabelUtils::createLabel("x", 34, platform::Color3B::WHITE, Language::HINDI), nullptr);
}

TEST_F(LabelUtilsTest, DeviceLanguageChoosesTheFont)
{
    LabelUtils::registerFont(Language::ENGLISH, "");
    // Thai gets an unloadable font and English a system one, so null or a label tells which
    // language the call without a language argument took from the device.
    LabelUtils::registerFont(Language::THAI, "missing.ttf");
    setDeviceLanguage("th");
    EXPECT_EQ(LabelUtils::createLabel("x", 20, platform::Color3B::WHITE), nullptr);
    setDeviceLanguage("en");
    EXPECT_NE(LabelUtils::createLabel("x", 20, platform::Color3B::WHITE), nullptr);
}

} // namespace
