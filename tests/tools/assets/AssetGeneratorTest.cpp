/*
 * Runs the asset generator into fresh folders and judges it by the files it leaves on disk. One
 * test generates the game's own manifest twice and compares the two trees byte for byte. The other
 * generates a tiny manifest of flat colours, so that reading single pixels shows whether each
 * plist rectangle points at the right frame. The helpers read PNG files through libpng and whole
 * folders into maps that can be compared directly.
 */
#include "tools/assets/AssetGenerator.h"

#include "platform/storage/PropertyList.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace assets {
namespace {

namespace fs = std::filesystem;

// Pixels row by row from the top, four bytes each, with no padding between rows.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Packs a pixel as 0xRRGGBBAA, so opaque red is 0xFF0000FF. In a picture 10 wide, (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92. The position is not checked, so callers must stay
    // inside the picture.
    std::uint32_t at(int x, int y) const
    {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
        return static_cast<std::uint32_t>(rgba[i] << 24 | rgba[i + 1] << 16 | rgba[i + 2] << 8 | rgba[i + 3]);
    }
};

Picture readPng(const std::string& path)
{
    png_image image {};
    // libpng refuses the structure unless its version is set before the first call.
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        // Marks the test as failed but lets it run on with an empty picture of size 0 x 0.
        ADD_FAILURE() << "cannot read " << path;
        return picture;
    }
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which is the layout at() counts on.
    png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr);
    return picture;
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Keys are relative to the root, so trees in different folders can be equal, and the map sorts
// them, so the order in which the folder is walked does not matter.
std::map<std::string, std::string> readTree(const fs::path& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), root).string()] = readFile(entry.path());
        }
    }
    return files;
}

// Wipes what an earlier run left, so an old file cannot pass for a generated one. Two outputs
// needed at the same time must have different names.
fs::path freshFolder(const std::string& name)
{
    const fs::path folder = fs::path(PLINKORA_TEST_OUTPUT_DIR) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// "{{x,y},{w,h}}" or "{w,h}" into its numbers.
std::vector<int> numbersIn(const std::string& text)
{
    std::vector<int> numbers;
    std::string digits;
    // The added comma ends a number that stands last in the text. "{{1,1},{30,20}}" gives 1, 1,
    // 30, 20.
    for (char c : text + ",") {
        if (c == '-' || (c >= '0' && c <= '9')) {
            digits += c;
        } else if (!digits.empty()) {
            numbers.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return numbers;
}

TEST(AssetGeneratorTest, TheGameManifestGivesTheSameBytesEveryTime)
{
    std::ifstream file(PLINKORA_SOURCE_DIR "/tools/assets/manifest.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const Manifest manifest = Manifest::parse(text.str());
    const fs::path first = freshFolder("first");
    const fs::path second = freshFolder("second");
    AssetGenerator::generate(manifest, first.string());
    AssetGenerator::generate(manifest, second.string());
    const auto firstFiles = readTree(first);
    // Comparing the maps covers file names as well as contents, so a file missing from either tree
    // fails too.
    EXPECT_EQ(firstFiles, readTree(second));
    // The sheets the game loads at start-up are among them.
    for (const char* sheet : {"common", "festival_common", "popup", "ui", "picture"}) {
        EXPECT_EQ(firstFiles.count(std::string("texture/") + sheet + ".png"), 1u) << sheet;
        EXPECT_EQ(firstFiles.count(std::string("texture/") + sheet + ".plist"), 1u) << sheet;
    }
    // The sound bank names every sound by its stem.
    const std::string bank = firstFiles.at("sound/sound.ckb");
    // The leading line break ties the match to the start of a line; a longer name that merely ends
    // in "main" would not pass.
    EXPECT_NE(bank.find("\nmain main.ogg\n"), std::string::npos);
    for (const SoundEntry& sound : manifest.sounds) {
        EXPECT_EQ(firstFiles.count("sound/" + sound.file), 1u) << sound.file;
        EXPECT_NE(bank.find(fs::path(sound.file).stem().string() + " " + sound.file + "\n"), std::string::npos);
    }
}

TEST(AssetGeneratorTest, SheetsHoldEveryFrameWhereTheirPlistSays)
{
    // The "test" lines share the sheet texture/test, while the "file" line becomes a picture of
    // its own. Shapes after a '|' are painted over the earlier ones, so edge.png is white with one
    // magenta row at the top.
    const Manifest manifest =
        Manifest::parse("test red.png 30x20 rect 0 0 30 20 fill=#ff0000\n"
                        "test green.png 20x30 rect 0 0 20 30 fill=#00ff00\n"
                        "test blue.png 70x10 rect 0 0 70 10 fill=#0000ff\n"
                        "test edge.png 8x8 rect 0 0 8 8 fill=#ffffff | rect 0 0 8 1 fill=#ff00ff\n"
                        "file particle/dot.png 5x6 rect 0 0 5 6 fill=#123456\n");
    const fs::path out = freshFolder("sheet");
    AssetGenerator::generate(manifest, out.string());

    const Picture sheet = readPng((out / "texture/test.png").string());
    const platform::ValueMap plist = platform::PropertyList::mapFromString(readFile(out / "texture/test.plist"));
    const platform::ValueMap& metadata = plist.at("metadata").asValueMap();
    EXPECT_EQ(metadata.at("textureFileName").asString(), "test.png");
    // The size in the plist must be that of the PNG actually written.
    EXPECT_EQ(numbersIn(metadata.at("size").asString()), (std::vector<int> {sheet.width, sheet.height}));

    // For edge.png this is the white of its lower rows; its magenta top row is checked separately
    // below.
    const std::map<std::string, std::uint32_t> colours {
        {"red.png", 0xFF0000FF}, {"green.png", 0x00FF00FF}, {"blue.png", 0x0000FFFF}, {"edge.png", 0xFFFFFFFF}};
    const platform::ValueMap& frames = plist.at("frames").asValueMap();
    // Equal counts also show that particle/dot.png did not get into the sheet.
    ASSERT_EQ(frames.size(), colours.size());
    for (const auto& [name, colour] : colours) {
        const platform::ValueMap& frame = frames.at(name).asValueMap();
        const std::vector<int> rect = numbersIn(frame.at("frame").asString());
        ASSERT_EQ(rect.size(), 4u) << name;
        EXPECT_FALSE(frame.at("rotated").asBool());
        // Frames are stored whole: the source size equals the rectangle and the offset is zero, so
        // no clear margin has been cut away.
        EXPECT_EQ(numbersIn(frame.at("sourceSize").asString()), (std::vector<int> {rect[2], rect[3]})) << name;
        EXPECT_EQ(numbersIn(frame.at("offset").asString()), (std::vector<int> {0, 0})) << name;
        // Leaves room for a border of one texel: a 30 wide frame at x = 1 needs a sheet at least
        // 32 wide. These two stop the test on failure, because the pixels read below would lie
        // outside the picture.
        ASSERT_LE(rect[0] + rect[2] + 1, sheet.width) << name;
        ASSERT_LE(rect[1] + rect[3] + 1, sheet.height) << name;
        // The frame's bottom row and the extruded row under it carry its colour.
        EXPECT_EQ(sheet.at(rect[0] + rect[2] / 2, rect[1] + rect[3] - 1), colour) << name;
        EXPECT_EQ(sheet.at(rect[0] + rect[2] / 2, rect[1] + rect[3]), colour) << name;
        // The border to the left of the frame, a little below its middle.
        EXPECT_EQ(sheet.at(rect[0] - 1, rect[1] + rect[3] / 2 + 1), colour) << name;
        // Two texels out is outside every frame's border.
        if (rect[0] >= 2) {
            // The low byte is alpha, so the texel must be fully clear, whatever its colour.
            EXPECT_EQ(sheet.at(rect[0] - 2, rect[1]) & 0xFF, 0u) << name;
        }
    }
    const std::vector<int> edge = numbersIn(frames.at("edge.png").asValueMap().at("frame").asString());
    // The frame's top row and the border above it are both magenta, so the border repeats the
    // nearest row and not the frame's main colour.
    EXPECT_EQ(sheet.at(edge[0] + 3, edge[1]), 0xFF00FFFFu);
    EXPECT_EQ(sheet.at(edge[0] + 3, edge[1] - 1), 0xFF00FFFFu);

    const Picture dot = readPng((out / "particle/dot.png").string());
    // A single picture keeps its exact 5 x 6 size, with no border added.
    EXPECT_EQ(dot.width, 5);
    EXPECT_EQ(dot.height, 6);
    EXPECT_EQ(dot.at(2, 3), 0x123456FFu);
}

} // namespace
} // namespace assets
