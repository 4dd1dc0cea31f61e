#pragma once

#include "app/common/LocalizeManager.h"
#include "core/localize/LabelUtils.h"
#include "pen/PenFactory.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "select/LevelSelectSceneData.h"
#include "tests/player/PlayerFixture.h"
#include "tests/support/FingerTap.h"
#include "tests/support/GameSheets.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/WindowlessView.h"

#include <filesystem>
#include <string>

namespace select_test {

// A running physics scene in a 1136 x 640 design window drawn into a headless GL
// context, with the pen catalogue, the sheets the start-up and the hub hold, an English font
// and the English strings loaded, over a new player of the test's own; fingers touch through
// the window's view.
class CardFixture : public player_test::PlayerFixture {
protected:
    static constexpr float FRAME_DT = 1.0f / 60.0f;

    void SetUp() override
    {
        PlayerFixture::SetUp();
        sharedHeadlessContext(1136, 640);
        sheets.holdStartUpSheets();
        // The pen catalogue, as the start-up reads it.
        PenFactory::loadCategoryData();
        PenFactory::loadPenData();
        sheets.hold(LevelSelectSceneData::create(Folder::BASIC, LevelSelect::FOLDER_SELECT, stage::Index())
                        ->getSpriteFramesFiles());
        zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH,
                                           resourceRoot() + "/res/fonts/NotoSans-Regular.ttf");
        LocalizeManager::getInstance()->reloadLocalLocalizedStrings();
        view = WindowlessView::create(1136, 640, 1136, 640);
        director->setOpenGLView(view);
        host = sharedRenderHost(1136, 640);
        director->setRenderHost(host);
        scene = platform::Scene::createWithPhysics();
        director->runWithScene(scene);
        runFrames(1);
    }

    void TearDown() override
    {
        platform::Director::destroyInstance();
        platform::AutoreleasePool::getInstance().drain();
        sheets.release();
        PlayerFixture::TearDown();
    }

    void touch(platform::TouchPhase phase, const platform::Vec2& point, int id = 0)
    {
        view->handleTouch(phase, id, point);
    }

    void tap(const platform::Vec2& point)
    {
        touch(platform::TouchPhase::BEGAN, point);
        touch(platform::TouchPhase::ENDED, point);
    }

    // A finger's tap at the middle of where the button is drawn.
    void press(const platform::Node* button) { test_support::tapDrawnCentre(view, button); }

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

    WindowlessView* view = nullptr;
    platform::Scene* scene = nullptr;
    platform::GLRenderHost* host = nullptr;
    GameSheets sheets;

private:
    static std::string resourceRoot() { return std::filesystem::weakly_canonical(PLINKORA_RESOURCE_ROOT).string(); }
};

} // namespace select_test
