#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/GLView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
class Director;
class EventListenerTouchOneByOne;
class Scene;
} // namespace platform

namespace platform::uitest {

constexpr float FRAME_DT = 1.0f / 60.0f;

// A view with no window: input goes in through handleTouch/handleKey.
class InputView : public GLView {
public:
    static InputView* create();
};

// Every test gets a fresh director, a 1136 x 640 design window and a running scene.
// Touches go through the view, as the runners deliver them.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void runFrames(int count);
    void touch(TouchPhase phase, int id, const Vec2& point);
    void tap(const Vec2& point, int id = 0);
    // Down at `from`, moves in `steps` equal steps to `to`, then up.
    void drag(const Vec2& from, const Vec2& to, int steps, int id = 0);
    // A swallowing-free listener under every node: logs "under.<phase>" for touches
    // nothing above claimed.
    void listenUnderneath(std::vector<std::string>* log);

    Director* director = nullptr;
    InputView* view = nullptr;
    Scene* scene = nullptr;
};

} // namespace platform::uitest
