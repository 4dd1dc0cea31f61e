/*
 * Checks that the manager counts references to each sprite sheet and loads or drops the sheet's
 * frames in the shared cache to match. Each test works on a manager of its own, but the base path
 * and the frame cache are shared by the whole process, so they have to be put back after each
 * test. A test sets the base path, adds, defers or removes a sheet, and then reads the effect from
 * the cache instead of from the manager.
 */
#include "tests/core/SpriteSheetFiles.h"

#include "core/SpriteFrameManager.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>

using platform::SpriteFrameCache;
using zf::core::SpriteFrameManager;

namespace {

class SpriteFrameManagerTest : public ::testing::Test {
protected:
    void SetUp() override { manager = new TestManager(); }
    void TearDown() override
    {
        delete manager;
        SpriteFrameManager::setBasePath("");
        // The cache knows a sheet by its full path: the icons were loaded under the base path
        // "res/texture/", the loose sheet under the empty one.
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("res/texture/icons.plist");
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("loose.plist");
        platform::AutoreleasePool::getInstance().drain();
    }

    static bool cached(const std::string& frame) { return SpriteFrameCache::getInstance()->hasSpriteFrame(frame); }

    // A manager of its own per test, so counts do not leak between tests.
    class TestManager : public SpriteFrameManager {};

    // Being a member, it is built before SetUp() and destroyed after TearDown(), so the GL context
    // and resource root are in place for the manager's whole life.
    SpriteSheetFiles sheets;
    SpriteFrameManager* manager = nullptr;
};

TEST_F(SpriteFrameManagerTest, FramesStayWhileAnyReferenceRemains)
{
    SpriteFrameManager::setBasePath("res/texture/");
    struct Step {
        bool add;
        bool cachedAfter;
    };
    // Counts 1, 2, 1, 0, surplus remove, then loaded again from 0.
    const Step steps[] = {{true, true},   {true, true}, {false, true}, {false, false},
                          {false, false}, {true, true}, {false, false}};
    int index = 0;
    // The surplus remove at index 4 must leave the count at 0. Were it to fall to -1, the add at
    // index 5 would only reach 0 and the frame would be missing.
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

TEST_F(SpriteFrameManagerTest, ADeferredReferenceCountsLikeAnAddedOne)
{
    SpriteFrameManager::setBasePath("res/texture/");
    // Asks about the file, because looking up the frame would itself load a deferred sheet.
    auto loaded = [] {
        return SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("res/texture/icons.plist");
    };
    manager->deferSpriteFrames("icons.plist");
    manager->addSpriteFrames("icons.plist");
    EXPECT_FALSE(loaded()) << "the first reference left it unread";
    manager->removeSpriteFrames("icons.plist");
    manager->removeSpriteFrames("icons.plist");
    EXPECT_FALSE(cached("icon.png")) << "the last reference gone, a look-up does not load it";

    manager->deferSpriteFrames("icons.plist");
    EXPECT_TRUE(cached("icon.png"));
    EXPECT_TRUE(loaded()) << "a look-up loads it";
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
    // The remove just made was aimed at "res/texture/loose.plist", so the frames loaded from
    // "loose.plist" are untouched.
    EXPECT_TRUE(cached("loose.png"));
    SpriteFrameManager::setBasePath("");
    manager->addSpriteFrames("loose.plist");
    manager->removeSpriteFrames("loose.plist");
    // One add and one remove are enough here, which fits a count kept by bare name: 1, then 0 from
    // the misdirected remove, then 1 and 0 again.
    EXPECT_FALSE(cached("loose.png"));
}

} // namespace
