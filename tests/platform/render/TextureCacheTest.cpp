#include "tests/support/RenderTestSupport.h"

#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// A picture of that width, one texel high, as <folder>/<name> under the output folder.
std::string writePicture(const std::string& folder, const std::string& name, int width)
{
    const std::string directory = rendertest::outputFolder() + folder + "/";
    EXPECT_TRUE(FileUtils::getInstance()->createDirectory(directory));
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * 4, 255);
    Image image;
    image.initWithRawData(pixels.data(), width, 1, false);
    EXPECT_TRUE(image.saveToFile(directory + name));
    return directory;
}

// A name asked again gets its texture without being resolved again, yet follows the
// search paths when they change and gets a fresh texture after the cache dropped its own.
TEST(TextureCache, ANameAskedAgainFollowsSearchPathsAndRemovals)
{
    rendertest::context();
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    const std::string narrow = writePicture("asked-name-a", "asked.png", 2);
    const std::string wide = writePicture("asked-name-b", "asked.png", 6);
    TextureCache* cache = TextureCache::getInstance();

    files->setSearchPaths({narrow});
    Texture2D* first = cache->addImage("asked.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 2);
    EXPECT_EQ(cache->addImage("asked.png"), first);

    files->setSearchPaths({wide});
    Texture2D* other = cache->addImage("asked.png");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getPixelsWide(), 6);

    cache->removeTextureForKey(wide + "asked.png");
    rendertest::drainPool();
    Texture2D* reloaded = cache->addImage("asked.png");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->getPixelsWide(), 6);
    EXPECT_EQ(cache->getTextureForKey(wide + "asked.png"), reloaded);

    files->setSearchPaths(searchPaths);
    cache->removeTexture(first);
    cache->removeTexture(reloaded);
    EXPECT_EQ(cache->addImage("asked.png"), nullptr);
    rendertest::drainPool();
}

} // namespace
