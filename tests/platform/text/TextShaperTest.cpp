/*
 * Shapes short texts in many languages and checks which font face each run comes from, where runs
 * start, and how glyphs are ordered, joined and stacked. The shape helper decodes UTF-8 and shapes
 * it with the font chain that SetUp fetched. Glyphs are traced back to their characters through
 * cluster, an index into the decoded text, and forms are compared by glyph index with a letter
 * shaped on its own.
 */
#include "platform/text/TextShaper.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float kSize = 30.0f;

class TextShaperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chain = FontLibrary::getInstance().getSystemFontChain("");
        ASSERT_NE(chain, nullptr) << "bundled fonts missing in " << FontLibrary::getInstance().getFontDirectory();
    }

    ShapedParagraph shape(const char* text) const { return TextShaper::shape(decodeUtf8(text), *chain, kSize); }

    static std::string fileOf(const FontFace* face)
    {
        const std::string& path = face->getPath();
        // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole path comes
        // back.
        return path.substr(path.rfind('/') + 1);
    }

    const FontChain* chain = nullptr;
};

TEST_F(TextShaperTest, EveryLanguageFindsAFaceWithItsGlyphs)
{
    struct Case {
        const char* language;
        const char* text;
        const char* font;
    };
    // The named face has to supply the whole text, including the spaces, the digit and the tilde,
    // since the loop checks each run against it.
    const Case cases[] = {
        {"en", "Settings ~ x2", "NotoSans-Regular.ttf"},
        {"vi", "Tiếng Việt", "NotoSans-Regular.ttf"},
        {"ru", "Pусский", "NotoSans-Regular.ttf"},
        {"ja", "日本語 ひらがな カタカナ", "NotoSansCJK-Regular.ttc"},
        {"zh-Hans", "简体中文", "NotoSansCJK-Regular.ttc"},
        {"zh-Hant", "繁體中文", "NotoSansCJK-Regular.ttc"},
        {"ko", "한국어", "NotoSansCJK-Regular.ttc"},
        {"th", "ไทย", "NotoSansThai-Regular.ttf"},
        {"hi", "हिन्दी", "NotoSansDevanagari-Regular.ttf"},
        {"ar", "العربية", "NotoSansArabic-Regular.ttf"},
    };
    for (const Case& c : cases) {
        const ShapedParagraph paragraph = shape(c.text);
        ASSERT_FALSE(paragraph.runs.empty()) << c.language;
        for (const ShapedRun& run : paragraph.runs) {
            EXPECT_EQ(fileOf(run.face), c.font) << c.language;
            for (const ShapedGlyph& glyph : run.glyphs) {
                // Glyph index 0 is what a font draws for a character it lacks.
                EXPECT_NE(glyph.glyphIndex, 0u) << c.language << ": missing glyph at " << glyph.cluster;
            }
        }
    }
}

TEST_F(TextShaperTest, MixedScriptsSplitIntoRunsOfTheRightFaces)
{
    const ShapedParagraph paragraph = shape("OK 日本 ไทย");
    ASSERT_EQ(paragraph.runs.size(), 3u);
    EXPECT_EQ(fileOf(paragraph.runs[0].face), "NotoSans-Regular.ttf");
    EXPECT_EQ(fileOf(paragraph.runs[1].face), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(fileOf(paragraph.runs[2].face), "NotoSansThai-Regular.ttf");
    // The spaces stay with the run before them.
    EXPECT_EQ(paragraph.runs[1].start, 3u);
    // Starts count code points, not bytes: O, K and a space are 0 to 2, the two Japanese
    // characters and a space 3 to 5, so Thai starts at 6, although its first byte is at 10.
    EXPECT_EQ(paragraph.runs[2].start, 6u);
}

TEST_F(TextShaperTest, ArabicIsRightToLeftAndJoined)
{
    const ShapedParagraph word = shape("العربية");
    EXPECT_TRUE(word.rightToLeft);
    ASSERT_EQ(word.runs.size(), 1u);
    const ShapedRun& run = word.runs[0];
    // Odd bidi levels run right to left in the Unicode bidirectional algorithm.
    EXPECT_EQ(run.bidiLevel % 2, 1);
    ASSERT_EQ(run.glyphs.size(), 7u);
    // Visual order: the last letter comes first.
    for (std::size_t i = 0; i < run.glyphs.size(); ++i) {
        EXPECT_EQ(run.glyphs[i].cluster, 6 - i);
    }
    // The ain in the middle of the word takes its joined form, not its isolated one.
    const ShapedParagraph ain = shape("ع");
    // Glyph 4 has cluster 6 - 4 = 2, the third letter of the word, which is the ain.
    EXPECT_NE(run.glyphs[4].glyphIndex, ain.runs[0].glyphs[0].glyphIndex);
}

TEST_F(TextShaperTest, ThaiMarksStackOnTheirBase)
{
    const ShapedParagraph paragraph = shape("ที่");
    ASSERT_EQ(paragraph.runs.size(), 1u);
    const auto& glyphs = paragraph.runs[0].glyphs;
    // One consonant and two marks, each with a glyph of its own.
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_GT(glyphs[0].advance, 0.0f);
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        // Only the base moves the pen. The marks have no advance and report the base's cluster,
        // which keeps the three together as one unit.
        EXPECT_EQ(glyphs[i].advance, 0.0f) << "mark " << i;
        EXPECT_EQ(glyphs[i].cluster, 0u) << "mark " << i;
    }
}

TEST_F(TextShaperTest, DevanagariReordersTheVowelSignAndFormsAConjunct)
{
    const ShapedParagraph word = shape("हिन्दी");
    ASSERT_EQ(word.runs.size(), 1u);
    const auto& glyphs = word.runs[0].glyphs;
    // Six characters: the conjunct of na + virama + da draws as fewer glyphs.
    EXPECT_LT(glyphs.size(), word.text.size());
    // The i sign (second character) is drawn before the ha it follows.
    const ShapedParagraph ha = shape("ह");
    // Stops the test here if there are too few glyphs for the two lookups that follow.
    ASSERT_GE(glyphs.size(), 2u);
    // In the text the ha is character 0 and the sign character 1; drawn, they swap, so the ha has
    // to be glyph 1.
    EXPECT_NE(glyphs[0].glyphIndex, ha.runs[0].glyphs[0].glyphIndex);
    EXPECT_EQ(glyphs[1].glyphIndex, ha.runs[0].glyphs[0].glyphIndex);
}

} // namespace
} // namespace platform
