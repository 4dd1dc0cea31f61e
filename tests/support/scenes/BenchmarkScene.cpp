/*
 * Builds repeatable scenes for the renderer: pixels are computed in memory, and positions, sizes
 * and colours follow from the index, so the same count gives the same layout each time.
 * makeMixedScene starts from makeAtlasSprites, which loads the atlas when needed. The frames live
 * in one shared list that holds a reference to each until unloadAtlas.
 */
#include "tests/support/scenes/BenchmarkScene.h"

#include "platform/render/DrawNode.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Node.h"
#include "platform/text/Label.h"

#include <cmath>
#include <string>
#include <vector>

using namespace platform;

namespace renderbench {

namespace {

// An empty list also means that the atlas is not loaded.
std::vector<SpriteFrame*>& frames()
{
    static std::vector<SpriteFrame*> atlasFrames;
    return atlasFrames;
}

} // namespace

void loadAtlas()
{
    if (!frames().empty()) {
        return;
    }
    const int size = 256;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Cells count along the rows of a 4 x 4 grid: pixel (130, 70) is in cell 1 * 4 + 2 =
            // 6. The colours below stay within a byte up to cell 15, which gets 240, 80, 195.
            int cell = (y / 64) * 4 + x / 64;
            float dx = float(x % 64) - 31.5f;
            float dy = float(y % 64) - 31.5f;
            // A disc around the cell's centre, 31.5. Texel 1 is 30.5 away and stays clear, texel 2
            // is 29.5 away and is filled, so two clear texels remain at each side of a cell.
            bool inside = dx * dx + dy * dy < 30.0f * 30.0f;
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = static_cast<std::uint8_t>(60 + cell * 12);
            p[1] = static_cast<std::uint8_t>(200 - cell * 8);
            p[2] = static_cast<std::uint8_t>(120 + cell * 5);
            p[3] = inside ? 255 : 0;
        }
    }
    Image image;
    image.initWithRawData(pixels.data(), size, size, false);
    auto* texture = new Texture2D();
    texture->initWithImage(&image);
    for (int cell = 0; cell < 16; ++cell) {
        // Uses the same cell order as the pixel loop: cell 6 starts at (128, 64).
        SpriteFrame* frame = SpriteFrame::create(texture, Rect(float(cell % 4 * 64), float(cell / 4 * 64), 64, 64));
        frame->retain();
        frames().push_back(frame);
    }
    // Gives up the reference from new; the frames keep the texture alive.
    texture->release();
}

void unloadAtlas()
{
    for (SpriteFrame* frame : frames()) {
        frame->release();
    }
    // Without this, the next loadAtlas would return early and leave released frames in use.
    frames().clear();
}

Node* makeAtlasSprites(int count)
{
    loadAtlas();
    Node* root = Node::create();
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrame(frames()[static_cast<std::size_t>(i) % frames().size()]);
        // 37 and 53 share no factor with the window's sides, so x repeats only after 1136 sprites
        // and y after 640. Sprite 40 lands at (344, 200).
        sprite->setPosition(float((i * 37) % WINDOW_WIDTH), float((i * 53) % WINDOW_HEIGHT));
        sprite->setRotation(float(i % 90));
        sprite->setScale(0.5f + float(i % 5) * 0.2f);
        // Runs from 128 to 255, so it never overflows the byte.
        sprite->setOpacity(static_cast<std::uint8_t>(128 + i % 128));
        root->addChild(sprite);
    }
    return root;
}

Node* makeMixedScene()
{
    Node* root = makeAtlasSprites(200);
    for (int i = 0; i < 20; ++i) {
        Label* label =
            Label::createWithSystemFont("Stage " + std::to_string(i + 1) + " clear", "", 28.0f + float(i % 3) * 2);
        // A label that cannot be made is left out, and the scene then has fewer than 20.
        if (label == nullptr) {
            continue;
        }
        // Four columns and five rows; the last label, 19, is at (850, 500).
        label->setPosition(float(100 + (i % 4) * 250), float(60 + (i / 4) * 110));
        if (i % 2 == 0) {
            label->enableShadow(Color4B(255, 255, 255, 255), Size(1, -1), 0);
        }
        root->addChild(label);
    }
    for (int i = 0; i < 10; ++i) {
        DrawNode* draw = DrawNode::create();
        float x = float(60 + i * 105);
        draw->drawSolidRect({x, 500}, {x + 80, 560}, Color4F(0.2f, 0.4f, 0.9f, 0.8f));
        draw->drawDot({x + 40, 600}, 20, Color4F(0.9f, 0.5f, 0.7f, 1.0f));
        draw->drawSegment({x, 480}, {x + 80, 470}, 2, Color4F(0.9f, 0.9f, 0.9f, 1.0f));
        std::vector<Vec2> ring;
        // Gives 72 points and stops at 355 degrees, as 360 would repeat the first point.
        for (int k = 0; k < 360; k += 5) {
            float angle = float(k) * 3.14159265f / 180.0f;
            ring.push_back({x + 40 + std::cos(angle) * 30, 530 + std::sin(angle) * 30});
        }
        draw->drawPolygon(ring.data(), int(ring.size()), Color4F(0, 0, 0, 0), 1, Color4F(1, 1, 1, 1));
        root->addChild(draw);
    }
    return root;
}

} // namespace renderbench
