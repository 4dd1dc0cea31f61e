/*
 * Checks the names of the sprite sheets and the counting of their loads. The first test only maps
 * kinds, pen categories, languages and festivals to plist names. The second loads a real sheet
 * through both the app's manager and the core one, to show that they share one count for each
 * sheet and that frames stay cached until the last user lets go.
 */
#include "app/common/SpriteFrameManager.h"
#include "platform/render/SpriteFrameCache.h"
#include "tests/app/AppFixture.h"
#include "tests/support/SharedHeadlessContext.h"

using zf::core::Language;

namespace {

using Names = std::vector<std::string>;

TEST(SpriteFrameManagerTest, KindsPenCategoriesLanguagesAndFestivalsNameTheirSheets)
{
    EXPECT_EQ(sprite::plistNameFromType(sprite::COMMON), "common.plist");
    // The %s is returned unfilled; getLocaledLogoPlistNames gives the names with the language code
    // in place.
    EXPECT_EQ(sprite::plistNameFromType(sprite::LOGO3), "logo_%s3.plist");
    EXPECT_EQ(sprite::plistNameFromType(sprite::NONE), "");

    SpriteFrameManager* sheets = SpriteFrameManager::getInstance();
    EXPECT_EQ(sheets->getPenPlistName(3), "category3_pen.plist");
    EXPECT_EQ(sheets->getThumbPlistName(12), "category12_thumb.plist");
    // Categories that are zero or negative have no sheet and give an empty name.
    EXPECT_EQ(sheets->getPenPlistName(0), "");
    EXPECT_EQ(sheets->getThumbPlistName(-2), "");

    const Names english = {"logo_en.plist", "logo_en2.plist", "logo_en3.plist", "logo_en4.plist"};
    // Japanese, Spanish and Arabic have no logo of their own here and use the English sheets.
    for (const Language::Type language : {Language::ENGLISH, Language::JAPANESE, Language::SPANISH, Language::ARABIC}) {
        EXPECT_EQ(sheets->getLocaledLogoPlistNames(language), english) << language;
    }
    EXPECT_EQ(sheets->getLocaledLogoPlistNames(Language::KOREAN),
              (Names {"logo_ko.plist", "logo_ko2.plist", "logo_ko3.plist", "logo_ko4.plist"}));
    EXPECT_EQ(sheets->getLocaledLogoPlistNames(Language::CHINESE_TRADITIONAL).front(), "logo_zh-Hant.plist");

    EXPECT_EQ(sheets->getFestivalPlistNames(5), (Names {"festival_japan.plist", "festival_japan2.plist"}));
    EXPECT_EQ(sheets->getFestivalPlistNames(4), Names {"festival_christmas.plist"});
    EXPECT_EQ(sheets->getFestivalPlistNames(6), Names {"festival_love.plist"});
    // Festival 9 gets a name with an empty middle part, while festival 0 gets no sheets at all.
    EXPECT_EQ(sheets->getFestivalPlistNames(9), Names {"festival_.plist"});
    EXPECT_TRUE(sheets->getFestivalPlistNames(0).empty());
}

TEST(SpriteFrameManagerTest, LoadsShareTheCoreCountsAndTheTextureFolder)
{
    sharedHeadlessContext(8, 8);
    platform::FileUtils* files = platform::FileUtils::getInstance();
    const std::string previousRoot = files->getResourceRoot();
    files->setResourceRoot(PLINKORA_RESOURCE_ROOT);
    auto* cache = platform::SpriteFrameCache::getInstance();
    SpriteFrameManager* sheets = SpriteFrameManager::getInstance();
    zf::core::SpriteFrameManager* core = zf::core::SpriteFrameManager::getInstance();

    // The count goes to 1 here and to 2 with the core's load. The first removal leaves 1, so the
    // frame stays; the second, made by file name, reaches 0 and drops it.
    sheets->addSpriteFrames(sprite::COMMON);
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("res/texture/common.plist"));
    core->addSpriteFrames("common.plist"); // a scene listing the same sheet
    sheets->removeSpriteFrames(sprite::COMMON);
    EXPECT_TRUE(cache->hasSpriteFrame("loading_ball.png"));
    sheets->removeSpriteFrames("common.plist");
    EXPECT_FALSE(cache->hasSpriteFrame("loading_ball.png"));
    sheets->removeSpriteFrames(sprite::COMMON); // surplus: ignored
    // Neither call has a sheet to load, so it is enough that both return.
    sheets->addSpriteFrames(sprite::NONE);
    sheets->addPenSpriteFrames(0);

    // The root is shared by the process, and without a fixture the test must restore it and drain
    // the pool itself.
    files->setResourceRoot(previousRoot);
    platform::AutoreleasePool::getInstance().drain();
}

} // namespace
