/*
 * Gives each test its own director, windowless view and running scene, and takes them apart again
 * afterwards. SetUp clears what an earlier test left, finds resources, loads the sheets, then
 * joins view, render host and scene and steps one frame, so a test body starts with the scene
 * already running. The GL context and render host are shared between tests and are touched in
 * SetUp only when the set-up draws. Touches go through the view, and render() draws the scene
 * without advancing time.
 */
#include "tests/support/HeadlessDirectorFixture.h"

#include "platform/base/AffineTransform.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/GLRenderHost.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Node.h"
#include "tests/support/SharedHeadlessContext.h"
#include "tests/support/TestOutputDir.h"
#include "tests/support/TestResources.h"

#include <cstdint>
#include <filesystem>

void HeadlessDirectorFixture::SetUp()
{
    if (_setUp.draws) {
        sharedHeadlessContext(WIDTH, HEIGHT);
    }
    // The old director goes before the pool is drained, so objects it let go into the pool are
    // freed here and not in the middle of the new test.
    platform::Director::destroyInstance();
    platform::AutoreleasePool::getInstance().drain();
    useTestResources(firstFolders);
    for (const std::string& sheet : _setUp.sheets) {
        // A failed assertion leaves SetUp at once; GoogleTest then skips the test body but still
        // calls TearDown.
        ASSERT_TRUE(platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(builtSheetPath(sheet))) << sheet;
    }
    director = platform::Director::getInstance();
    view = WindowlessView::create(WIDTH, HEIGHT, WIDTH, HEIGHT);
    director->setOpenGLView(view);
    if (_setUp.draws) {
        director->setRenderHost(sharedRenderHost(WIDTH, HEIGHT));
    }
    scene = _setUp.physics ? platform::Scene::createWithPhysics() : platform::Scene::create();
    ASSERT_NE(scene, nullptr);
    director->runWithScene(scene);
    director->runFrame(FRAME_DT);
}

void HeadlessDirectorFixture::TearDown()
{
    // The fixture's hold on the rendered images ends before the drain, so images handed out by
    // render() must not be used after the test.
    _frames.clear();
    platform::Director::destroyInstance();
    platform::AutoreleasePool::getInstance().drain();
    for (const std::string& sheet : _setUp.sheets) {
        platform::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(builtSheetPath(sheet));
    }
}

void HeadlessDirectorFixture::setFrameSize(float width, float height)
{
    view->setFrameSize(width, height);
    // The fixed width lets the design height follow the frame's shape: a frame of 2272 x 1704 has
    // scale 2 and shows 1136 x 852 units.
    view->setDesignResolutionSize(WIDTH, HEIGHT, platform::ResolutionPolicy::FIXED_WIDTH);
}

void HeadlessDirectorFixture::runFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        director->runFrame(FRAME_DT);
    }
}

void HeadlessDirectorFixture::touch(platform::TouchPhase phase, const platform::Vec2& point, int id)
{
    view->handleTouch(phase, id, point);
}

void HeadlessDirectorFixture::tap(const platform::Vec2& point)
{
    touch(platform::TouchPhase::BEGAN, point);
    touch(platform::TouchPhase::ENDED, point);
}

platform::Image* HeadlessDirectorFixture::render(const std::string& name)
{
    platform::GLRenderHost* host = sharedRenderHost(WIDTH, HEIGHT);
    platform::Renderer* renderer = host->beginFrame();
    scene->visit(renderer, platform::AffineTransform::IDENTITY, platform::Node::FLAGS_TRANSFORM_DIRTY);
    host->endFrame();
    platform::Image* frame = host->captureFrame();
    const std::filesystem::path folder = testOutputDir() / "gallery";
    std::filesystem::create_directories(folder);
    frame->saveToFile((folder / (testName() + "_" + name + ".png")).string());
    _frames.pushBack(frame);
    return frame;
}

platform::Color4B HeadlessDirectorFixture::pixel(const platform::Image* image, int x, int y)
{
    // Image rows count from the top, so in an image 640 high y 0 reads row 639 and y 639 reads row
    // 0.
    const std::uint32_t rgba = image->getPixel(x, image->getHeight() - 1 - y);
    return platform::Color4B(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                             static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
}

std::string HeadlessDirectorFixture::testName()
{
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}
