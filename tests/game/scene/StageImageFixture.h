#pragma once

#include "tests/support/PlayFixture.h"

#include "game/system/Level.h"
#include "game/system/json/LevelLoader.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <string>

// A running physics scene holding the two-ball stage, with a red marker square of its
// own so pictures of the level can be checked by pixel.
class StageImageFixture : public PlayFixture {
protected:
    static constexpr float MARKER_X = 100.0f;
    static constexpr float MARKER_Y = 100.0f;
    static constexpr float MARKER_SIDE = 40.0f;

    void SetUp() override
    {
        PlayFixture::SetUp();
        scene = platform::Scene::createWithPhysics();
        director->runWithScene(scene);
        runFrames(1);
        level = LevelLoader::getInstance()->getLevel(std::string(), false);
        ASSERT_NE(level, nullptr);
        platform::LayerColor* marker =
            platform::LayerColor::create(platform::Color4B(255, 0, 0, 255), MARKER_SIDE, MARKER_SIDE);
        marker->setPosition(MARKER_X, MARKER_Y);
        level->addChild(marker, 100);
        scene->addChild(level);
    }

    // The node rendered alone at its content size, top row first; kept as <name>.png.
    platform::Image* capture(platform::Node* node, const std::string& name)
    {
        const platform::Size& size = node->getContentSize();
        platform::RenderTexture* texture =
            platform::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
        texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        node->visit(platform::Renderer::getInstance(), platform::AffineTransform::IDENTITY,
                    platform::Node::FLAGS_TRANSFORM_DIRTY);
        texture->end();
        platform::Image* image = texture->captureImage();
        EXPECT_TRUE(image->saveToFile(std::string(PLINKORA_TEST_OUTPUT_DIR) + "/" + name + ".png"));
        return image;
    }

    // The pixel at (x, y) counted from the bottom, like scene units.
    static platform::Color4B pixel(const platform::Image* image, int x, int y)
    {
        const std::uint8_t* p =
            image->getData() + (static_cast<std::size_t>(image->getHeight() - 1 - y) * image->getWidth() + x) * 4;
        return platform::Color4B(p[0], p[1], p[2], p[3]);
    }

    static bool isMarkerRed(const platform::Color4B& colour)
    {
        return colour.r > 240 && colour.g < 15 && colour.b < 15 && colour.a > 240;
    }

    platform::Scene* scene = nullptr;
    Level* level = nullptr;
};
