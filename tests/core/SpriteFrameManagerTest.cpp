#include "core/SpriteFrameManager.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/storage/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using platform::SpriteFrameCache;
using zf::core::SpriteFrameManager;

namespace {

// Writes a one-frame sheet and its 2 x 2 texture.
void writeSheet(const std::string& folder, const std::string& sheet, const std::string& frame)
{
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> pixels(2 * 2 * 4, 255);
    auto* image = new platform::Image();
    ASSERT_TRUE(image->initWithRawData(pixels.data(), 2, 2, true));
    ASSERT_TRUE(image->saveToFile(folder + sheet + ".png"));
    image->release();
    std::ofstream(folder + sheet + ".plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
           "<key>frames</key><dict><key>"
        << frame
        << "</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{2,2}</string></dict></dict>\n"
           "<key>metadata</key><dict><key>textureFileName</key><string>"
        << sheet << ".png</string></dict>\n</dict></plist>\n";
}

// Sheets under <output>/sheets: "icons" in res/texture/, "loose" at the top.
class SpriteFrameManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        context = platform::HeadlessGLContext::create(8, 8, &error);
        ASSERT_NE(context, nullptr) << error;
        root = std::string(PLINKORA_TEST_OUTPUT_DIR) + "/sheets/";
        writeSheet(root + "res/texture/", "icons", "icon.png");
        writeSheet(root, "loose", "loose.png");
    }
    static void TearDownTestSuite() { context.reset(); }

    void SetUp() override
    {
        context->makeCurrent();
        previousRoot = platform::FileUtils::getInstance()->getResourceRoot();
        platform::FileUtils::getInstance()->setResourceRoot(root);
        manager = new TestManager();
    }
    void TearDown() override
    {
        delete manager;
        SpriteFrameManager::setBasePath("");
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/texture/icons.plist");
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("loose.plist");
        platform::FileUtils::getInstance()->setResourceRoot(previousRoot);
        platform::AutoreleasePool::getInstance().drain();
    }

    static bool cached(const std::string& frame) { return SpriteFrameCache::getInstance()->hasSpriteFrame(frame); }

    // A manager of its own per test, so counts do not leak between tests.
    class TestManager : public SpriteFrameManager {};

    static std::unique_ptr<platform::HeadlessGLContext> context;
    static std::string root;
    std::string previousRoot;
    SpriteFrameManager* manager = nullptr;
};

std::unique_ptr<platform::HeadlessGLContext> SpriteFrameManagerTest::context;
std::string SpriteFrameManagerTest::root;

TEST_F(SpriteFrameManagerTest, FramesStayWhileAnyReferenceRemains)
{
    SpriteFrameManager::setBasePath("res/texture/");
    struct Step {
        bool add;
        bool cachedAfter;
    };
    // Counts 1, 2, 1, 0, surplus remove, then loaded again from 0.
    const Step steps[] = {{true, true}, {true, true}, {false, true}, {false, false},
                          {false, false}, {true, true}, {false, false}};
    int index = 0;
    for (const Step& step : steps) {
        if (step.add) {
            manager->addSpriteFrames("icons.plist");
        } else {
            manager->removeSpriteFrames("icons.plist");
        }
        EXPECT_EQ(cached("icon.png"), step.cachedAfter) << "step " << index;
        ++index;
    }
}

TEST_F(SpriteFrameManagerTest, BasePathPrefixesTheNameAtEachCall)
{
    manager->addSpriteFrames("loose.plist");
    EXPECT_TRUE(cached("loose.png")) << "the empty base path passes the name alone";

    SpriteFrameManager::setBasePath("res/texture/");
    manager->addSpriteFrames("icons.plist");
    EXPECT_TRUE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("res/texture/icons.plist"));
    EXPECT_TRUE(cached("icon.png"));

    // Removal addresses the base path of its own time.
    manager->removeSpriteFrames("loose.plist");
    EXPECT_TRUE(cached("loose.png"));
    SpriteFrameManager::setBasePath("");
    manager->addSpriteFrames("loose.plist");
    manager->removeSpriteFrames("loose.plist");
    EXPECT_FALSE(cached("loose.png"));
}

} // namespace
