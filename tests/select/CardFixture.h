#pragma once

#include "app/common/LocalizeManager.h"
#include "core/localize/LabelUtils.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/HeadlessGLContext.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/GLView.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "tests/player/PlayerFixture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace select_test {

// A running physics scene in a 1136 x 640 design window drawn into a headless GL
// context, with the generated sheets, an English font and the English strings loaded,
// over a new player of the test's own.
class CardFixture : public player_test::PlayerFixture {
protected:
    static constexpr float FRAME_DT = 1.0f / 60.0f;

    void SetUp() override
    {
        PlayerFixture::SetUp();
        // The generated sheets, fonts and strings of the build (also under the "res/" paths the
        // scenes' sheet lists and stage objects name), and the engine's shaders.
        files()->setSearchPaths({resourceRoot() + "/res/", resourceRoot() + "/", PLINKORA_SOURCE_DIR});
        ASSERT_NE(context(), nullptr);
        context()->makeCurrent();
        for (const char* sheet : SHEETS) {
            ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetPath(sheet))) << sheet;
        }
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           resourceRoot() + "/res/fonts/NotoSans-Regular.ttf");
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
        view = new View();
        view->setFrameSize(1136, 640);
        view->setDesignResolutionSize(1136, 640, platform::ResolutionPolicy::FIXED_WIDTH);
        director->setOpenGLView(view);
        view->release();
        host = std::make_unique<platform::GLRenderHost>(context());
        director->setRenderHost(host.get());
        scene = platform::Scene::createWithPhysics();
        director->runWithScene(scene);
        runFrames(1);
    }

    void TearDown() override
    {
        host.reset();
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        for (const char* sheet : SHEETS) {
            platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheetPath(sheet));
        }
        PlayerFixture::TearDown();
    }

    // Frames of the fixed step for that long, and one more for the step that starts an action.
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / FRAME_DT + 0.5f) + 1); }

    // The first child of the type, or null.
    template <typename T>
    static T* childOf(const platform::Node* node)
    {
        for (platform::Node* child : node->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Draws the scene and keeps the picture as gallery/<test name>_<name>.png in the test
    // output folder, for a person to look at.
    void saveScreen(const std::string& name)
    {
        platform::Renderer* renderer = host->beginFrame();
        scene->visit(renderer, platform::AffineTransform::IDENTITY, platform::Node::FLAGS_TRANSFORM_DIRTY);
        host->endFrame();
        platform::Image* frame = host->captureFrame();
        ASSERT_NE(frame, nullptr);
        const std::filesystem::path folder = std::filesystem::path(PLINKORA_TEST_OUTPUT_DIR) / "gallery";
        std::filesystem::create_directories(folder);
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_TRUE(frame->saveToFile((folder / (test + "_" + name + ".png")).string()));
    }

    static std::string textOf(const platform::Node* node)
    {
        const auto* label = childOf<platform::Label>(node);
        return label != nullptr ? label->getString() : "<no label>";
    }

    platform::GLView* view = nullptr;
    platform::Scene* scene = nullptr;
    std::unique_ptr<platform::GLRenderHost> host;

private:
    static constexpr const char* SHEETS[] = {"ui", "home_scene", "common", "countries", "picture", "gimmicks"};

    class View : public platform::GLView {};

    static std::string sheetPath(const char* sheet) { return resourceRoot() + "/res/texture/" + sheet + ".plist"; }
    static std::string resourceRoot() { return std::filesystem::weakly_canonical(PLINKORA_RESOURCE_ROOT).string(); }
    static platform::HeadlessGLContext* context()
    {
        static std::unique_ptr<platform::HeadlessGLContext> instance = [] {
            std::string error;
            auto created = platform::HeadlessGLContext::create(1136, 640, &error);
            if (!created) {
                ADD_FAILURE() << "headless GL context: " << error;
            }
            return created;
        }();
        return instance.get();
    }
};

} // namespace select_test
