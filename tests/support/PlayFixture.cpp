/*
 * Prepares the surroundings of the play scene for tests and offers the gestures they play with.
 * SetUp builds on SceneTestPlayer: context, resource folders, language and font come first, then
 * the sheets, then a window 640 high with the render host. Gestures send touches through the
 * current view and then run frames so that the game can react. TearDown gives back the sheets,
 * strings and search folders before the base class finishes.
 */
#include "tests/support/PlayFixture.h"

#include "app/common/LocalizeManager.h"
#include "core/localize/LabelUtils.h"
#include "game/scene/GameSceneData.h"
#include "game/scene/StageData.h"
#include "game/system/Ball.h"
#include "game/system/Level.h"
#include "game/system/line/UserLineView.h"
#include "game/system/object/Box.h"
#include "platform/render/GLRenderHost.h"
#include "platform/scene/Director.h"
#include "tests/support/FingerTap.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestResources.h"

#include <vector>

namespace {

// Tall enough for every window the tests open.
constexpr int CONTEXT_WIDTH = 1136;
// A window 1136 wide in the 4:3 shape is 852 high.
constexpr int CONTEXT_HEIGHT = 852;

} // namespace

platform::GLRenderHost* PlayFixture::renderHost()
{
    return sharedRenderHost(CONTEXT_WIDTH, CONTEXT_HEIGHT);
}

void PlayFixture::SetUp()
{
    SceneTestPlayer::SetUp();
    sharedHeadlessContext(CONTEXT_WIDTH, CONTEXT_HEIGHT);
    useTestResources({writableDir.string() + "/"});
    // The string table is read afresh through these folders.
    LocalizeManager::destroyInstance();
    zf::core::LabelUtils::registerDefaultLanguage(zf::core::Language::ENGLISH);
    // The switch's body is as large as its label, so the kept solution lines need the font
    // they were found with.
    zf::core::LabelUtils::registerFont(zf::core::Language::ENGLISH, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    // Loading sheets makes textures, so it needs the context made current above and the search
    // folders already set.
    sheets.holdStartUpSheets();
    sheets.hold(GameSceneData::create(StageData::create({0, 0}), 0)->getSpriteFramesFiles());
    openWindow(640.0f);
    director->setRenderHost(renderHost());
}

void PlayFixture::TearDown()
{
    // Releasing empties the holder's list, so its destructor later finds nothing to release a
    // second time.
    sheets.release();
    LocalizeManager::destroyInstance();
    platform::FileUtils::getInstance()->setSearchPaths({});
    SceneTestPlayer::TearDown();
}

void PlayFixture::openWindow(float height)
{
    // Only the frame's height varies; its width equals the design width of 1136. A test may call
    // this again for another shape, and later touches go to the new view.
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
    // The finger is down and up before this frame, so the game sees the whole tap within one step;
    // hold() runs its frames between the two.
    runFrames(1);
}

void PlayFixture::hold(const platform::Vec2& point, int frames)
{
    touch(platform::TouchPhase::BEGAN, point);
    runFrames(frames);
    touch(platform::TouchPhase::ENDED, point);
    runFrames(1);
}

std::string PlayFixture::translated(const std::string& key, const std::vector<LocalizedTemplate::Argument>& arguments)
{
    std::string filled;
    // When the arguments do not fit, whatever was filled so far is dropped and an empty text
    // returned.
    return LocalizedTemplate::fill(LocalizeManager::getInstance()->localize(key), arguments, filled) ? filled : "";
}

void PlayFixture::tapOn(const platform::Node* node)
{
    // This may run up to 180 frames first, waiting for the node to come to rest on the screen.
    test_support::tapDrawnCentre(view, node);
    runFrames(1);
}

void PlayFixture::replaceStageByFloor(Level* level, const platform::Vec2& blue)
{
    // The nodes are gathered first and removed afterwards, because removing a child changes the
    // list being walked.
    std::vector<platform::Node*> builtObjects;
    for (platform::Node* child : level->getChildren()) {
        // The balls and the line drawer stay, as the level goes on using them: the balls are only
        // placed anew below.
        if (dynamic_cast<Ball*>(child) == nullptr && child != level->getLineDrawer()) {
            builtObjects.push_back(child);
        }
    }
    for (platform::Node* child : builtObjects) {
        child->removeFromParent();
    }
    // The list could still name nodes that were just removed, so it is emptied with them.
    level->getStartDynamicNodes().clear();
    Box* floor = Box::create({1000.0f, 20.0f}, false);
    floor->setPosition(568.0f, 100.0f);
    level->addChild(floor);
    level->initBalls(blue, {520.0f, 132.0f});
}
