#pragma once

#include "StageWorldFixture.h"
#include "tests/support/WhiteFrameSheet.h"

#include "core/localize/LabelUtils.h"
#include "core/localize/Language.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/storage/FileUtils.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The stage world with the gimmicks' assets: their sprite frames at sizes of their own,
// the textures under res/gimmick/texture/, the shape files and shaders of the source
// tree, and a font for labels.
class GimmickFixture : public StageWorldFixture {
protected:
    void SetUp() override
    {
        StageWorldFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        assets = scratchPathForTest("gimmick");
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "res/gimmick/texture");
        ASSERT_TRUE(writeWhitePng(assets / "res/gimmick/texture/laser.png", 34, 14));
        ASSERT_TRUE(writeWhitePng(assets / "res/gimmick/texture/object_ami.png", 16, 16));
        writeSheet();
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(gimmickSheet()));
        auto* files = platform::FileUtils::getInstance();
        savedSearchPaths = files->getSearchPaths();
        files->setSearchPaths({assets.string() + "/", std::string(PLINKORA_SOURCE_DIR) + "/"});
        // A running scene past its entry transition, as in play.
        scene->onEnterTransitionDidFinish();
        zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(),
                                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }

    void TearDown() override
    {
        platform::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(gimmickSheet());
        StageWorldFixture::TearDown();
    }

    std::filesystem::path assets;

private:
    std::string gimmickSheet() const { return (assets / "gimmick_sheet.plist").string(); }

    // The frames side by side on one strip, each at its own size.
    void writeSheet() const
    {
        const std::vector<std::pair<std::string, std::pair<int, int>>> frames{
            {"conveyor.png", {115, 75}},        {"gear.png", {40, 40}},
            {"object_ami_outline.png", {40, 40}}, {"christmas_snow.png", {80, 80}},
            {"christmas_snowbig.png", {140, 140}}, {"android_s.png", {60, 70}},
            {"android_m.png", {90, 105}},       {"android_l.png", {120, 140}},
            {"pe_test.png", {50, 50}}};
        writeWhiteFrameSheet(assets, "gimmick_sheet", frames);
    }

    std::vector<std::string> savedSearchPaths;
};
