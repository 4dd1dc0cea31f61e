#include "tests/support/PlayFixture.h"

#include "core/localize/LabelUtils.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/line/UserLineView.h"
#include "game/system/object/Box.h"
#include "pen/PenFactory.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/WhiteFrameSheet.h"

#include <memory>
#include <vector>

namespace {

// Tall enough for every window the tests open.
constexpr int CONTEXT_WIDTH = 1136;
constexpr int CONTEXT_HEIGHT = 852;

// Every frame the menu, the play and result scenes, their popups and the player's pen look up,
// side by side on one strip.
void writeSceneSheet(const std::filesystem::path& folder)
{
    std::vector<std::pair<std::string, int>> frames {{"game_btn_back.png", 60},
                                                     {"game_btn_retry.png", 60},
                                                     {"game_btn_hint.png", 60},
                                                     {"game_btn_pen_0.png", 60},
                                                     {"game_btn_pen_1.png", 60},
                                                     {"game_btn_pen_2.png", 60},
                                                     {"game_btn_pen_3.png", 60},
                                                     {"stageplay_btn_information.png", 60},
                                                     {"game_skull.png", 80},
                                                     {"game_logo_header.png", 40},
                                                     {"title_logo.png", 100},
                                                     {"object_ball.png", 44},
                                                     {"effect_circle.png", 16},
                                                     {"object_unit_circle.png", 16},
                                                     {"effect_star.png", 16},
                                                     {"effect_ripple_stencil.png", 32},
                                                     {"effect_ripple.png", 32},
                                                     {"effect_ray.png", 16},
                                                     {"coin_indicator.png", 60},
                                                     {"coin_medium.png", 30},
                                                     {"coin_big.png", 40},
                                                     {"close.png", 40},
                                                     {"shadow.png", 40},
                                                     {"video_ad_error.png", 60},
                                                     {"palette.png", 40},
                                                     {"color_select.png", 20},
                                                     {"radius_button_no_frame.png", 70},
                                                     {"radius_button_h60_no_frame.png", 40},
                                                     {"twitter.png", 60},
                                                     {"facebook.png", 60},
                                                     {"line.png", 60},
                                                     {"weibo.png", 60},
                                                     {"google_plus.png", 60},
                                                     {"share_other.png", 60}};
    frames.emplace_back(PenFactory::getPenFileName(UserDataManager::getInstance()->getPenIndex()), 40);
    writeWhiteFrameSheet(folder, "scene_sheet", frames);
}

} // namespace

platform::GLRenderHost* PlayFixture::renderHost()
{
    return sharedRenderHost(CONTEXT_WIDTH, CONTEXT_HEIGHT);
}

void PlayFixture::SetUp()
{
    SceneTestPlayer::SetUp();
    sharedHeadlessContext(CONTEXT_WIDTH, CONTEXT_HEIGHT);
    writeSceneSheet(writableDir);
    // The strings stay unloaded: the scenes show their keys.
    platform::FileUtils::getInstance()->setSearchPaths(
        {writableDir.string() + "/", std::string(PLINKORA_SOURCE_DIR) + "/"});
    zf::core::LabelUtils::registerFont(zf::core::LabelUtils::getDefaultLanguage(),
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile((writableDir / "scene_sheet.plist").string());
    gimmicks = std::make_unique<GimmickAssets>(writableDir / "gimmick");
    openWindow(640.0f);
    director->setRenderHost(renderHost());
}

void PlayFixture::TearDown()
{
    gimmicks.reset();
    platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile((writableDir / "scene_sheet.plist").string());
    platform::FileUtils::getInstance()->setSearchPaths({});
    SceneTestPlayer::TearDown();
}

void PlayFixture::openWindow(float height)
{
    view = WindowlessView::create(1136, height, 1136, 640);
    director->setOpenGLView(view);
}

platform::Scene* PlayFixture::runPlainScene()
{
    platform::Scene* scene = platform::Scene::create();
    director->runWithScene(scene);
    director->runFrame(platform::test::FRAME_DT);
    return scene;
}

void PlayFixture::tap(const platform::Vec2& point)
{
    touch(platform::TouchPhase::BEGAN, point);
    touch(platform::TouchPhase::ENDED, point);
    runFrames(1);
}

void PlayFixture::hold(const platform::Vec2& point, int frames)
{
    touch(platform::TouchPhase::BEGAN, point);
    runFrames(frames);
    touch(platform::TouchPhase::ENDED, point);
    runFrames(1);
}

platform::Vec2 PlayFixture::centreOf(platform::Node* node)
{
    const platform::Size size = node->getContentSize();
    return node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f));
}

void PlayFixture::replaceStageByFloor(Level* level, const platform::Vec2& blue)
{
    std::vector<platform::Node*> builtObjects;
    for (platform::Node* child : level->getChildren()) {
        if (dynamic_cast<Ball*>(child) == nullptr && child != level->getLineDrawer()) {
            builtObjects.push_back(child);
        }
    }
    for (platform::Node* child : builtObjects) {
        child->removeFromParent();
    }
    level->getStartDynamicNodes().clear();
    Box* floor = Box::create({1000.0f, 20.0f}, false);
    floor->setPosition(568.0f, 100.0f);
    level->addChild(floor);
    level->initBalls(blue, {520.0f, 132.0f});
}
