#include "tools/assets/Manifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace assets {
namespace {

namespace fs = std::filesystem;

// Pictures the game writes to the writable folder at run time rather than reads from a sheet.
const std::set<std::string> WRITTEN_AT_RUN_TIME {"clearImage.png", "shareImage.png", "cleared_area_%d_stage_%d.png",
                                                 "share_plinkora_pen_get_%d.png"};

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every quoted "<name>.png" of the game's sources, with the file it is in.
std::vector<std::pair<std::string, std::string>> namedPictures()
{
    static const std::regex literal("\"([A-Za-z0-9_%./-]+\\.png)\"");
    std::vector<std::pair<std::string, std::string>> names;
    for (const char* folder :
         {"app", "core", "craft", "festival", "game", "menu", "pen", "player", "select", "service", "ui"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PLINKORA_SOURCE_DIR) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            const std::string text = readFile(entry.path());
            for (std::sregex_iterator match(text.begin(), text.end(), literal), end; match != end; ++match) {
                names.emplace_back((*match)[1].str(), entry.path().lexically_relative(PLINKORA_SOURCE_DIR).string());
            }
        }
    }
    return names;
}

// A name with printf fields stands for every name it can be filled to.
std::regex patternOf(const std::string& format)
{
    std::string pattern;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'd' || format[i + 1] == 's')) {
            pattern += format[i + 1] == 'd' ? "[0-9]+" : "[A-Za-z0-9_]+";
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(format[i])) || format[i] == '_') {
            pattern += format[i];
        } else {
            pattern += std::string("\\") + format[i];
        }
    }
    return std::regex(pattern);
}

TEST(NamedPictureTest, EveryPictureTheGameNamesIsDrawnByTheManifest)
{
    const Manifest manifest = Manifest::parse(readFile(fs::path(PLINKORA_SOURCE_DIR) / "tools/assets/manifest.txt"));
    std::set<std::string> drawn;
    for (const PictureEntry& picture : manifest.pictures) {
        // A file of its own is named by its path under res/ or, as a texture, by its file name.
        drawn.insert(picture.name);
        if (picture.sheet.empty()) {
            drawn.insert("res/" + picture.name);
            drawn.insert(fs::path(picture.name).filename().string());
        }
    }
    const std::vector<std::pair<std::string, std::string>> names = namedPictures();
    ASSERT_FALSE(names.empty());
    for (const auto& [name, source] : names) {
        const bool fragment = name.front() == '_'; // "_s.png": a suffix
        const bool elsewhere = name.find('/') != std::string::npos && name.rfind("res/", 0) != 0; // storage paths
        if (fragment || elsewhere || WRITTEN_AT_RUN_TIME.count(name) != 0) {
            continue;
        }
        if (name.find('%') == std::string::npos) {
            EXPECT_EQ(drawn.count(name), 1u) << name << " (named in " << source << ") is in no sheet";
            continue;
        }
        const std::regex pattern = patternOf(name);
        const bool anyDrawn = std::any_of(drawn.begin(), drawn.end(), [&pattern](const std::string& frame) {
            return std::regex_match(frame, pattern);
        });
        EXPECT_TRUE(anyDrawn) << name << " (named in " << source << ") fills to no frame of a sheet";
    }
}

} // namespace
} // namespace assets
