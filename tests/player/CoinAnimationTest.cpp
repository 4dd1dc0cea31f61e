/*
 * Checks the coin counter, the boxes that show it and the falling coins by stepping frames and
 * comparing label text, positions and child counts at chosen moments. SetUp writes a small sprite
 * sheet, loads it into the shared frame cache, registers a font and seeds the random source before
 * a test creates its nodes. Each test adds a node to the running scene, starts its animation, runs
 * frames and reads back the result. Time moves in fixed steps, so moments can be given as frame
 * counts.
 */
#include "tests/player/PlayerFixture.h"

#include "core/RandEngine.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "player/coin/AnimateCounter.h"
#include "player/coin/CoinDropLayer.h"
#include "player/coin/FixedCoinBox.h"
#include "player/coin/SlideInCoinBoxLayer.h"
#include "tests/support/SharedHeadlessContext.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace {

struct Frame {
    const char* name;
    int width;
    int height;
};
constexpr Frame FRAMES[] = {{"coin_44_44.png", 44, 44},
                            {"coin_medium.png", 80, 80},
                            {"coin_indicator.png", 300, 100},
                            {"coin_big.png", 100, 100}};

// The coin frames in a sheet of the test's own, an English font, a running scene and a
// seeded random source; frames advance by the fixed step.
class CoinAnimationTest : public player_test::PlayerFixture {
protected:
    // The base SetUp comes first because the sheet's path is built from the inherited writableDir,
    // and the sheet has to be written before the cache can load it.
    void SetUp() override
    {
        PlayerFixture::SetUp();
        sharedHeadlessContext(8, 8);
        writeSheet();
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath()));
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           std::string(PLINKORA_RESOURCE_ROOT) + "/res/fonts/NotoSans-Regular.ttf");
        zf::core::RandEngine::SharedEngine.seed(7);
        scene = startScene();
    }

    void TearDown() override
    {
        // The cache is a shared instance, so the frames are taken out again while the path that
        // names them is still valid.
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath());
        PlayerFixture::TearDown();
    }

    std::string sheetPath() const { return writableDir + "coins.plist"; }

    void writeSheet() const
    {
        // One white image of 300 x 100, the size of the largest frame, serves all of them. Their
        // rectangles start at the same corner and overlap, which does not matter because the tests
        // look at positions, scales and text, not at pixels.
        const std::vector<std::uint8_t> pixels(300 * 100 * 4, 255);
        auto* image = new platform::Image();
        ASSERT_TRUE(image->initWithRawData(pixels.data(), 300, 100, true));
        ASSERT_TRUE(image->saveToFile(writableDir + "coins.png"));
        image->release();
        std::ofstream plist(sheetPath());
        plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
        for (const Frame& frame : FRAMES) {
            const std::string size = "{" + std::to_string(frame.width) + "," + std::to_string(frame.height) + "}";
            plist << "<key>" << frame.name << "</key><dict><key>frame</key><string>{{0,0}," << size
                  << "}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  << "<key>sourceSize</key><string>" << size << "</string></dict>";
        }
        plist << "</dict><key>metadata</key><dict><key>textureFileName</key><string>coins.png</string></dict>"
              << "</dict></plist>\n";
    }

    static std::string shown(const AnimateCounter* counter) { return counter->getLabel()->getString(); }

    // Only direct children that are sprites count. The pointers hold no reference, so they must
    // not be used after the layer drops the coins.
    std::vector<platform::Sprite*> coinsOf(const platform::Node* layer) const
    {
        std::vector<platform::Sprite*> coins;
        for (platform::Node* child : layer->getChildren()) {
            if (auto* coin = dynamic_cast<platform::Sprite*>(child)) {
                coins.push_back(coin);
            }
        }
        return coins;
    }

    platform::Scene* scene = nullptr;
};

// Frames add up across a case's steps. From 100 to 110 in 40 frames is 0.25 a frame: after 2
// frames 100.5 still reads 100, after 20 it is 105, and from 40 on the text stays at 110.
TEST_F(CoinAnimationTest, CounterReachesItsTargetInFortyFrames)
{
    struct Step {
        int frames;
        const char* text;
    };
    struct Case {
        int from;
        int to;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {100, 110, {{2, "100"}, {18, "105"}, {20, "110"}, {5, "110"}}},
        {10, 10, {{1, "10"}}},
        {50, 30, {{20, "40"}, {20, "30"}, {3, "30"}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(std::to_string(item.from) + " to " + std::to_string(item.to));
        AnimateCounter* counter = AnimateCounter::create(40, item.from);
        ASSERT_NE(counter, nullptr);
        scene->addChild(counter);
        EXPECT_EQ(shown(counter), std::to_string(item.from));
        counter->startAnimation(item.from, item.to);
        for (const Step& step : item.steps) {
            runFrames(step.frames);
            EXPECT_EQ(shown(counter), step.text);
        }
        counter->removeFromParent();
    }
}

TEST_F(CoinAnimationTest, ANewCountReplacesTheRunningOne)
{
    AnimateCounter* counter = AnimateCounter::create(40, 0);
    scene->addChild(counter);
    counter->startAnimation(0, 400);
    runFrames(10);
    EXPECT_EQ(shown(counter), "100");

    // Replacing a running count first shows that count's end value, 400. The new count appears
    // with the next frame: 40 steps of 1 from 1000 read 1001 after the first.
    counter->startAnimation(1000, 1040);
    EXPECT_EQ(shown(counter), "400");
    runFrames(1);
    EXPECT_EQ(shown(counter), "1001");
    runFrames(39);
    EXPECT_EQ(shown(counter), "1040");
}

TEST_F(CoinAnimationTest, FixedBoxShowsTheBalanceAndTurnsItsCoinOver)
{
    manager->addCoin(25);
    FixedCoinBox* box = FixedCoinBox::create();
    ASSERT_NE(box, nullptr);
    scene->addChild(box);
    EXPECT_EQ(shown(box->getCounter()), "25");

    box->updateCoin(25, 35);
    int turns = 0;
    bool wasMirrored = false;
    for (int frame = 0; frame < 70; ++frame) {
        runFrames(1);
        const bool mirrored = box->getCoinIcon()->getScaleX() < 0;
        // A turn is counted when the icon's x scale becomes negative, not for every frame it stays
        // so.
        turns += mirrored && !wasMirrored ? 1 : 0;
        wasMirrored = mirrored;
    }
    EXPECT_EQ(turns, 5);
    EXPECT_EQ(shown(box->getCounter()), "35");
}

TEST_F(CoinAnimationTest, SlideInBoxCountsThenLeavesAndCallsBack)
{
    for (const auto& [type, callbackAt] :
         {std::pair<SlideInCoinBox::Type, float> {SlideInCoinBox::LIVELY, 3.7f}, {SlideInCoinBox::CALM, 3.1f}}) {
        SCOPED_TRACE(type);
        SlideInCoinBoxLayer* layer = SlideInCoinBoxLayer::create(SlideInCoinBoxLayer::WINDOW);
        scene->addChild(layer);
        std::optional<float> calledAt;
        float elapsed = 0.0f;
        layer->showCoinGetAnimation(120, 130, type, [&](SlideInCoinBoxLayer* called) {
            EXPECT_EQ(called, layer);
            // elapsed is updated after the frame has run, so the callback records the time of the
            // frame before; the 0.05 s tolerance covers that one frame.
            calledAt = elapsed;
        });
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        auto* box = static_cast<SlideInCoinBox*>(layer->getChildren().at(0));
        EXPECT_LT(box->getPosition().x + box->getContentSize().width / 2, 1.0f);

        std::string atCountStart;
        std::string afterCount;
        for (int frame = 1; frame <= 240; ++frame) {
            runFrames(1);
            elapsed = static_cast<float>(frame) * platform::test::FRAME_DT;
            // Frame 95 must still show the old amount and frame 140 the new one. After the
            // callback the box is no longer read, since it may have left the layer; a callback
            // before frame 140 leaves afterCount empty and fails the check.
            if (frame == 95) {
                atCountStart = shown(box->getCounter());
            } else if (frame == 140 && !calledAt) {
                afterCount = shown(box->getCounter());
            }
        }
        EXPECT_EQ(atCountStart, "120");
        EXPECT_EQ(afterCount, "130");
        ASSERT_TRUE(calledAt.has_value());
        EXPECT_NEAR(*calledAt, callbackAt, 0.05f);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        layer->removeFromParent();
    }
}

TEST_F(CoinAnimationTest, CoinsFallHopAsideAndVanish)
{
    CoinDropLayer* layer = CoinDropLayer::create(CoinDropLayer::LEVEL);
    scene->addChild(layer);
    layer->dropCoins(3);

    const std::vector<platform::Sprite*> coins = coinsOf(layer);
    ASSERT_EQ(coins.size(), 3u);
    std::vector<float> startX;
    for (const platform::Sprite* coin : coins) {
        // 640 is the window's height, so the coins start 50 above its top edge, and x keeps 50
        // clear of both sides of the 1136 width.
        EXPECT_FLOAT_EQ(coin->getPosition().y, 640.0f + 50.0f);
        EXPECT_GE(coin->getPosition().x, 50.0f);
        EXPECT_LE(coin->getPosition().x, 1136.0f - 50.0f);
        startX.push_back(coin->getPosition().x);
    }
    // Every coin has fallen and hopped by 1.3 s; none has gone before 1.9 s.
    runFrames(84);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(coins[i]->getPosition().x, startX[i] + (i % 2 == 0 ? -150.0f : 150.0f), 0.01f);
        EXPECT_GE(coins[i]->getPosition().y, 50.0f - 0.01f);
        EXPECT_LE(coins[i]->getPosition().y, 100.0f + 0.01f);
    }
    runFrames(150);
    EXPECT_TRUE(coinsOf(layer).empty());
}

// 100 is cut to 20, 20 itself drops in full, and zero or a negative amount drops nothing.
TEST_F(CoinAnimationTest, AtMostTwentyCoinsAndNoneForNothing)
{
    for (const auto& [amount, dropped] : {std::pair<int, std::size_t> {100, 20}, {20, 20}, {1, 1}, {0, 0}, {-3, 0}}) {
        SCOPED_TRACE(amount);
        CoinDropLayer* layer = CoinDropLayer::create(CoinDropLayer::WINDOW);
        scene->addChild(layer);
        layer->dropCoins(amount);
        EXPECT_EQ(coinsOf(layer).size(), dropped);
        layer->removeFromParent();
    }
}

} // namespace
