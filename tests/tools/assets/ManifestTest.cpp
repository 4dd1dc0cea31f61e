/*
 * Checks how manifest text becomes pictures and sounds, and which line a ManifestError names when
 * it does not. The parser splits a line into target, size and steps but keeps arguments, options
 * and notes as text, so their meaning is left to the painter and the synthesiser. Faults of
 * structure, paths that leave the output folder and repeated frames are refused here.
 */
#include "tools/assets/Manifest.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

TEST(ManifestTest, ReadsPicturesFilesAndSounds)
{
    // The literals join into one text, so each needs its own line break. A # before a comment ends
    // the line, while the # inside fill=#ffffff belongs to the value.
    const Manifest manifest = Manifest::parse(
        "# comment\n"
        "\n"
        "ui corner.png 60x40 rect 0 0 60 40 r=14 fill=#ffffff | text \"two words\" 20 # trailing comment\n"
        "file particle/coin.png 32x32 circle 16 16 15 fill=#ffcc00\n"
        "sound se_tick.wav square 0.2 2000:0.02 1000-500:0.1\n");
    // Stops the test on a wrong count, since the entries are read by index afterwards.
    ASSERT_EQ(manifest.pictures.size(), 2u);
    const PictureEntry& corner = manifest.pictures[0];
    EXPECT_EQ(corner.sheet, "ui");
    EXPECT_EQ(corner.name, "corner.png");
    EXPECT_EQ(corner.width, 60);
    EXPECT_EQ(corner.height, 40);
    EXPECT_EQ(corner.line, 3);
    ASSERT_EQ(corner.steps.size(), 2u);
    EXPECT_EQ(corner.steps[0].name, "rect");
    // Bare words stay in order as arguments, while key=value words go to the options, wherever the
    // key stands.
    EXPECT_EQ(corner.steps[0].arguments, (std::vector<std::string> {"0", "0", "60", "40"}));
    EXPECT_EQ(corner.steps[0].options.at("r"), "14");
    EXPECT_EQ(corner.steps[0].options.at("fill"), "#ffffff");
    // The quotes are dropped and the space between them kept, which makes one argument of two
    // words.
    EXPECT_EQ(corner.steps[1].arguments, (std::vector<std::string> {"two words", "20"}));

    // An empty sheet marks a picture with a file of its own, and its name keeps the folder.
    EXPECT_EQ(manifest.pictures[1].sheet, "");
    EXPECT_EQ(manifest.pictures[1].name, "particle/coin.png");

    ASSERT_EQ(manifest.sounds.size(), 1u);
    EXPECT_EQ(manifest.sounds[0].file, "se_tick.wav");
    EXPECT_EQ(manifest.sounds[0].wave, "square");
    EXPECT_FLOAT_EQ(manifest.sounds[0].volume, 0.2f);
    EXPECT_EQ(manifest.sounds[0].notes, (std::vector<std::string> {"2000:0.02", "1000-500:0.1"}));
}

TEST(ManifestTest, ReportsTheLineOfAFault)
{
    struct Case {
        const char* fault;
        const char* line;
    };
    // The last case is a fault only because of the valid first line, which already lists b.png in
    // the same sheet.
    const Case cases[] = {
        {"missing steps", "ui a.png 10x10"},
        {"bad size", "ui a.png 10by10 rect 0 0 1 1 fill=#ffffff"},
        {"zero size", "ui a.png 0x10 rect 0 0 1 1 fill=#ffffff"},
        {"empty step", "ui a.png 10x10 rect 0 0 1 1 fill=#ffffff | | circle 1 1 1 fill=#ffffff"},
        {"unterminated quote", "ui a.png 10x10 text \"open 20"},
        {"escapes the folder", "file ../a.png 10x10 rect 0 0 1 1 fill=#ffffff"},
        {"absolute path", "file /tmp/a.png 10x10 rect 0 0 1 1 fill=#ffffff"},
        {"sound escapes the folder", "sound ../x.wav sine 0.5 440:0.1"},
        {"sound without notes", "sound x.wav sine 0.5"},
        {"sound in another format", "sound x.mp3 sine 0.5 440:0.1"},
        {"bad volume", "sound x.wav sine loud 440:0.1"},
        {"frame listed twice", "ui b.png 10x10 rect 0 0 1 1 fill=#ffffff"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("ui b.png 10x10 rect 0 0 1 1 fill=#ffffff\n") + c.line + "\n";
        // Caught by hand rather than with EXPECT_THROW, because the line number inside the error
        // is checked too.
        try {
            Manifest::parse(text);
            ADD_FAILURE() << c.fault << ": accepted";
        } catch (const ManifestError& error) {
            EXPECT_EQ(error.getLine(), 2) << c.fault;
        }
    }
    // The same frame name in another sheet is a different frame.
    EXPECT_NO_THROW(Manifest::parse("ui b.png 10x10 rect 0 0 1 1 fill=#ffffff\n"
                                    "common b.png 10x10 rect 0 0 1 1 fill=#ffffff\n"));
}

} // namespace
} // namespace assets
