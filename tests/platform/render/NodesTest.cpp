/*
 * Renders small scenes of nine-slice panels, progress timers and particle systems and checks the
 * result by reading pixels and the renderer's counters. The nodes and textures are autoreleased,
 * so each case builds its own tree, hands the root to renderFrame, probes the returned image and
 * only then drains the pool. Probes sit just inside and just outside an expected edge, with the
 * origin of both nodes and probes at the bottom left.
 */
#include "tests/support/RenderTestSupport.h"

#include "platform/render/Image.h"
#include "platform/render/MissingResources.h"
#include "platform/render/NineSliceSprite.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProgressTimer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace platform;
using rendertest::describe;
using rendertest::near;
using rendertest::pixel;

namespace {

const Color4B BLACK(0, 0, 0, 255);
const Color4B WHITE(255, 255, 255, 255);
const Color4B RED(255, 0, 0, 255);

// 9 x 9 frame: a red 3-pixel border around a white centre.
SpriteFrame* borderedFrame()
{
    // Starts as opaque white; clearing green and blue on the border leaves red there.
    std::vector<std::uint8_t> pixels(9 * 9 * 4, 255);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            bool border = x < 3 || y < 3 || x >= 6 || y >= 6;
            std::uint8_t* p = &pixels[(y * 9 + x) * 4];
            p[1] = border ? 0 : 255;
            p[2] = border ? 0 : 255;
        }
    }
    Image image;
    image.initWithRawData(pixels.data(), 9, 9, false);
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    // Nearest-texel sampling keeps the border's edge hard when the centre is stretched, so
    // neighbouring pixels can be told apart.
    texture->setAliasTexParameters();
    texture->autorelease();
    return SpriteFrame::create(texture, Rect(0, 0, 9, 9));
}

Sprite* whiteBox(float size)
{
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, size, size));
    return sprite;
}

} // namespace

TEST(NineSliceSprite, CornersKeepTheirSizeAtEverySize)
{
    struct Case {
        Size size;
        float cap; // expected border thickness on screen
    };
    // The smallest panel cannot hold two borders of 3, as 3 + 3 is more than 4, so they shrink to
    // 2 each and leave no centre. At 9 x 9 the frame is drawn at its own size.
    const Case cases[] = {{{60, 40}, 3}, {{120, 90}, 3}, {{9, 9}, 3}, {{4, 4}, 2}};
    for (const Case& c : cases) {
        Node* root = Node::create();
        // The rectangle is the stretchable centre, at (3, 3) and 3 x 3 large, not four border
        // widths.
        NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrame(borderedFrame(), Rect(3, 3, 3, 3));
        ASSERT_NE(panel, nullptr);
        panel->setPreferredSize(c.size);
        panel->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        panel->setPosition(20, 20);
        root->addChild(panel);
        Image* frame = rendertest::renderFrame("nine-slice", root);
        // The last pixel covered: a panel 60 wide placed at 20 ends at 79, and pixel 80 must be
        // background.
        int right = 20 + int(c.size.width) - 1;
        int top = 20 + int(c.size.height) - 1;
        std::string label = std::to_string(int(c.size.width)) + "x" + std::to_string(int(c.size.height));
        EXPECT_TRUE(near(pixel(frame, 20, 20), RED)) << label;
        EXPECT_TRUE(near(pixel(frame, right, top), RED)) << label;
        EXPECT_TRUE(near(pixel(frame, right + 1, top), BLACK)) << label;
        // The centre is probed only where there is one. For 60 x 40 and a border of 3, pixel 22 is
        // the last red one from the left and 23 the first white one. For 4 x 4 the condition is 4
        // > 4, so these probes are left out.
        if (c.size.width > 2 * c.cap) {
            EXPECT_TRUE(near(pixel(frame, 20 + int(c.cap) - 1, 20 + int(c.size.height) / 2), RED)) << label;
            EXPECT_TRUE(near(pixel(frame, 20 + int(c.cap), 20 + int(c.size.height) / 2), WHITE)) << label;
            EXPECT_TRUE(near(pixel(frame, right - int(c.cap), top - int(c.cap)), WHITE)) << label;
        }
        rendertest::drainPool();
    }
    // The default centre is the middle third; tint applies.
    NineSliceSprite* tinted = NineSliceSprite::createWithSpriteFrame(borderedFrame(), Rect::ZERO);
    // An empty rectangle asks for the default, which for a 9 x 9 frame is (3, 3, 3, 3).
    EXPECT_EQ(tinted->getCapInsets(), Rect(3, 3, 3, 3));
    EXPECT_EQ(tinted->getContentSize(), Size(9, 9));
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    // A failed lookup by name is also recorded in a list shared by the whole program. It is
    // cleared below so that another test does not find this entry.
    EXPECT_EQ(MissingResources::frames(), std::vector<std::string> {"no_such_frame.png"});
    MissingResources::clear();
    rendertest::drainPool();
}

TEST(ProgressTimer, BarAndRadialReveal)
{
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        Vec2 midpoint;
        Vec2 rate;
        bool reverse;
        float percentage;
        // Probes in the 100 x 100 sprite placed at (100, 100)-(200, 200).
        std::vector<std::pair<Vec2, bool>> shown;
    };
    // A bar at 30 percent of 100 pixels ends at x = 130, so 128 is lit and 132 is not; reversed,
    // it begins at 170. The radial cases start at twelve o'clock: a clockwise quarter covers the
    // upper right, a counter-clockwise one the upper left, and three clockwise quarters leave only
    // the upper left dark.
    const Case cases[] = {
        {"bar from the left",
         ProgressTimer::Type::BAR,
         {0, 0.5f},
         {1, 0},
         false,
         30,
         {{{105, 150}, true}, {{128, 190}, true}, {{132, 150}, false}}},
        {"bar reversed grows from the right",
         ProgressTimer::Type::BAR,
         {0, 0.5f},
         {1, 0},
         true,
         30,
         {{{195, 150}, true}, {{168, 150}, false}}},
        {"radial clockwise quarter",
         ProgressTimer::Type::RADIAL,
         {0.5f, 0.5f},
         {1, 1},
         false,
         25,
         {{{175, 175}, true}, {{125, 175}, false}, {{175, 125}, false}}},
        {"radial counter-clockwise quarter",
         ProgressTimer::Type::RADIAL,
         {0.5f, 0.5f},
         {1, 1},
         true,
         25,
         {{{125, 175}, true}, {{175, 175}, false}}},
        {"radial three quarters",
         ProgressTimer::Type::RADIAL,
         {0.5f, 0.5f},
         {1, 1},
         false,
         75,
         {{{175, 175}, true}, {{175, 125}, true}, {{125, 125}, true}, {{125, 175}, false}}},
        {"empty", ProgressTimer::Type::RADIAL, {0.5f, 0.5f}, {1, 1}, false, 0, {{{175, 175}, false}}},
    };
    for (const Case& c : cases) {
        Node* root = Node::create();
        ProgressTimer* timer = ProgressTimer::create(whiteBox(100));
        ASSERT_NE(timer, nullptr);
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percentage);
        // The sprite is centred on its position, so it spans 100 to 200 on both axes, as the
        // probes assume.
        timer->setPosition(150, 150);
        root->addChild(timer);
        Image* frame = rendertest::renderFrame("progress", root);
        for (const auto& probe : c.shown) {
            Color4B actual = pixel(frame, int(probe.first.x), int(probe.first.y));
            EXPECT_TRUE(near(actual, probe.second ? WHITE : BLACK))
                << c.name << " at " << probe.first.x << "," << probe.first.y << ": " << describe(actual);
        }
        rendertest::drainPool();
    }
}

TEST(ParticleSystem, EmitsRepeatablyAndDrawsInOneBatch)
{
    std::string path = rendertest::outputFolder() + "burst.plist";
    {
        // The inner block closes the stream, so the whole plist is on disk before a particle
        // system reads it.
        std::ofstream plist(path);
        plist << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>40</integer>
<key>duration</key><real>0.1</real>
<key>emissionRate</key><real>600</real>
<key>particleLifespan</key><real>0.4</real>
<key>angle</key><real>90</real><key>angleVariance</key><real>30</real>
<key>speed</key><real>200</real><key>speedVariance</key><real>50</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>-300</real>
<key>startParticleSize</key><real>8</real><key>finishParticleSize</key><real>2</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.8</real>
<key>startColorBlue</key><real>0</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorAlpha</key><real>0</real>
<key>textureFileName</key><string>missing-texture.png</string>
</dict></plist>)";
    }
    // Plays one complete burst and notes the particle count after each step, so that two runs can
    // be compared.
    auto run = [&](std::vector<std::size_t>* counts) {
        ParticleSystem* system = ParticleSystem::create(path);
        ASSERT_NE(system, nullptr);
        // Forty steps of 1/60 s are about 0.67 s, longer than the 0.1 s of emission and the 0.4 s
        // of life together, so the last particle is gone before the loop ends.
        for (int frame = 0; frame < 40; ++frame) {
            system->update(1.0f / 60.0f);
            counts->push_back(system->getParticleCount());
            // Drawn once, while particles are alive: after six steps, about 0.1 s have passed and
            // none has reached 0.4 s.
            if (frame == 5) {
                Node* root = Node::create();
                system->setPosition(160, 60);
                root->addChild(system);
                rendertest::renderFrame("particles", root);
                EXPECT_EQ(Renderer::getInstance()->getDrawnBatches(), 1u);
                // Each particle is a quad of four vertices, and all of them must share one draw
                // call.
                EXPECT_EQ(Renderer::getInstance()->getDrawnVertices(), system->getParticleCount() * 4);
            }
        }
        EXPECT_FALSE(system->isActive());
        rendertest::drainPool();
    };
    std::vector<std::size_t> first, second;
    run(&first);
    run(&second);
    EXPECT_EQ(first, second);
    // The rate would give 600 * 0.1 = 60 particles, so the maximum of 40 is what limits them.
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 40u);
    EXPECT_EQ(first.back(), 0u) << "every particle dies after the emitter stops";
    EXPECT_EQ(ParticleSystem::create(rendertest::outputFolder() + "no-such.plist"), nullptr);
}
