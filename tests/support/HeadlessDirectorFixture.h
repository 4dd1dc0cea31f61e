#pragma once

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vector.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestResources.h"
#include "tests/support/WindowlessView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// What a headless director fixture sets up beyond the window.
struct HeadlessSetUp {
    // Generated sheets by name ("ui"), loaded for each test.
    std::vector<std::string> sheets;
    // Frames drawn into the shared headless GL context; without, only stepped.
    bool draws = true;
    // The running scene has a physics world.
    bool physics = false;
};

// A fresh director with a running scene in a 1136 x 640 design window of a windowless view,
// resources found as the game finds them, and frames that advance by a fixed step.
class HeadlessDirectorFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_DT = 1.0f / 60.0f;
    static constexpr int WIDTH = 1136;
    static constexpr int HEIGHT = 640;

    explicit HeadlessDirectorFixture(HeadlessSetUp setUp = {}) : _setUp(std::move(setUp)) {}

    void SetUp() override;
    void TearDown() override;

    // The device's frame in pixels; the design width stays 1136.
    void setFrameSize(float width, float height);

    void runFrames(int count);
    // Frames until `seconds` have passed, counting the fixed steps.
    void runFor(float seconds) { runFrames(static_cast<int>(seconds / FRAME_DT + 0.5f)); }

    // A finger through the view (design units), as the runners deliver them.
    void touch(platform::TouchPhase phase, const platform::Vec2& point, int id = 0);
    void tap(const platform::Vec2& point);

    // The scene drawn now, saved as gallery/<test name>_<name>.png in the test output
    // folder; kept until the test ends.
    platform::Image* render(const std::string& name);

    // Red, green, blue and alpha at (x, y), y counted from the bottom as scene units are.
    static platform::Color4B pixel(const platform::Image* image, int x, int y);
    static std::string testName();

    platform::Director* director = nullptr;
    WindowlessView* view = nullptr;
    platform::Scene* scene = nullptr;
    // Searched for resources before the game's own folders (a test's scratch folder).
    std::vector<std::string> firstFolders;

private:
    HeadlessSetUp _setUp;
    platform::Vector<platform::Image*> _frames;
};
