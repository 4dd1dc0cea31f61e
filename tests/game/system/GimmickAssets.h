/*
 * Sets up shared state for gimmick tests and takes part of it back through its lifetime. The
 * constructor fills the folder, loads the sprite frames from it and then puts new search paths in
 * front of the saved ones. The destructor restores those paths and drops the frames, but leaves
 * the folder on disk and the font registered.
 */
#pragma once

#include "tests/support/WhiteFrameSheet.h"

#include "core/localize/LabelUtils.h"
#include "core/localize/Language.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The gimmicks' assets in a folder of their own for as long as this lives: their sprite
// frames at sizes of their own, the textures under res/gimmick/texture/, the shape files and
// shaders of the source tree ahead of the search paths before, and a font for labels.
class GimmickAssets {
public:
    // The folder is deleted with all its contents first, so pass one that holds nothing else.
    explicit GimmickAssets(std::filesystem::path folder) : _folder(std::move(folder))
    {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder / "res/gimmick/texture");
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(writeWhitePng(_folder / "res/gimmick/texture/laser.png", 34, 14));
        EXPECT_TRUE(writeWhitePng(_folder / "res/gimmick/texture/object_ami.png", 16, 16));
        // The sheet has to be on disk before the next line loads it.
        writeSheet();
        EXPECT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet()));
        auto* files = platform::FileUtils::getInstance();
        _savedSearchPaths = files->getSearchPaths();
        // Earlier paths win, so the files written here hide files of the same name in the source
        // tree and in the former paths.
        std::vector<std::string> paths {_folder.string() + "/", std::string(PLINKORA_SOURCE_DIR) + "/"};
        paths.insert(paths.end(), _savedSearchPaths.begin(), _savedSearchPaths.end());
        files->setSearchPaths(paths);
        // Labels depend on this font file being installed on the machine that runs the tests.
        zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(),
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }

    ~GimmickAssets()
    {
        platform::FileUtils::getInstance()->setSearchPaths(_savedSearchPaths);
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet());
    }

    // A copy would restore the paths and remove the frames while the other object still needs
    // them.
    GimmickAssets(const GimmickAssets&) = delete;
    GimmickAssets& operator=(const GimmickAssets&) = delete;

    const std::filesystem::path& folder() const { return _folder; }

private:
    // Constructor and destructor both take the path from here, so the sheet that is removed is the
    // one that was loaded.
    std::string sheet() const { return (_folder / "gimmick_sheet.plist").string(); }

    // The frames side by side on one strip, each at its own size.
    void writeSheet() const
    {
        const std::vector<std::pair<std::string, std::pair<int, int>>> frames {{"conveyor.png", {115, 75}},
                                                                               {"gear.png", {40, 40}},
                                                                               {"object_ami_outline.png", {40, 40}},
                                                                               {"christmas_snow.png", {80, 80}},
                                                                               {"christmas_snowbig.png", {140, 140}},
                                                                               {"android_s.png", {60, 70}},
                                                                               {"android_m.png", {90, 105}},
                                                                               {"android_l.png", {120, 140}},
                                                                               {"pe_test.png", {50, 50}}};
        // The base name has to match the file name in sheet(), or loading would look for another
        // file.
        writeWhiteFrameSheet(_folder, "gimmick_sheet", frames);
    }

    std::filesystem::path _folder;
    std::vector<std::string> _savedSearchPaths;
};
