/*
 * Runs the real manifest through the asset generator and loads the resulting sheets with the
 * engine's own frame cache. Each picture that belongs to a sheet must be found by its name, with
 * the size the manifest gives it. The GL context comes first and outlives the loading, and the
 * cache is emptied again at the end because it is shared by the whole process.
 */
#include "tools/assets/AssetGenerator.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace assets {
namespace {

// The sheets the generator writes are the sheets the engine's frame cache reads.
TEST(SheetLoadingTest, EveryManifestFrameLoadsWithItsSize)
{
    std::string error;
    // Held in a variable so that the context stays alive until the test ends.
    auto context = platform::HeadlessGLContext::create(64, 64, &error);
    ASSERT_NE(context, nullptr) << error;

    std::ifstream file(PLINKORA_SOURCE_DIR "/tools/assets/manifest.txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const Manifest manifest = Manifest::parse(text.str());
    const std::filesystem::path out = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "loaded";
    // Sheets left by an earlier run could otherwise hide one that the generator no longer writes.
    std::filesystem::remove_all(out);
    AssetGenerator::generate(manifest, out.string());

    platform::SpriteFrameCache* cache = platform::SpriteFrameCache::getInstance();
    // Many pictures share a sheet; the set makes each sheet load and unload once.
    std::set<std::string> sheets;
    for (const PictureEntry& picture : manifest.pictures) {
        if (!picture.sheet.empty()) {
            sheets.insert(picture.sheet);
        }
    }
    for (const std::string& sheet : sheets) {
        EXPECT_TRUE(cache->addSpriteFramesWithFile((out / "texture" / (sheet + ".plist")).string())) << sheet;
    }
    for (const PictureEntry& picture : manifest.pictures) {
        // A picture with a file of its own is in no sheet, so the cache is not asked for it.
        if (picture.sheet.empty()) {
            continue;
        }
        platform::SpriteFrame* frame = cache->getSpriteFrameByName(picture.name);
        ASSERT_NE(frame, nullptr) << picture.name;
        const platform::Size size(static_cast<float>(picture.width), static_cast<float>(picture.height));
        // Original size and rectangle must both equal the manifest's size, so a frame is neither
        // trimmed nor scaled on its way into the sheet.
        EXPECT_EQ(frame->getOriginalSize(), size) << picture.name;
        EXPECT_EQ(frame->getRect().size, size) << picture.name;
        EXPECT_FALSE(frame->isRotated()) << picture.name;
        ASSERT_NE(frame->getTexture(), nullptr) << picture.name;
        // The right edge must stay within the texture's width.
        EXPECT_LE(frame->getRect().getMaxX(), static_cast<float>(frame->getTexture()->getPixelsWide())) << picture.name;
    }
    for (const std::string& sheet : sheets) {
        cache->removeSpriteFramesFromFile((out / "texture" / (sheet + ".plist")).string());
    }
    // Drained while the context still exists, so objects waiting for release do not outlive it.
    platform::AutoreleasePool::getInstance().drain();
}

} // namespace
} // namespace assets
