#pragma once

#include "tests/game/scene/SceneTestPlayer.h"

#include "app/common/LocalizedTemplate.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Scene.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/GameSheets.h"
#include "tests/support/WindowlessView.h"

#include <string>
#include <utility>
#include <vector>

class Level;

namespace platform {
class GLRenderHost;
}

// A running scene under a window of the given design height, touches fed through the
// view, a headless GL context, resources and English strings found as the game finds them,
// and the sheets the start-up and the play scene hold.
class PlayFixture : public SceneTestPlayer {
protected:
    void SetUp() override;
    void TearDown() override;

    // Width 1136; the height in design units.
    void openWindow(float height);
    // A plain scene run as the first scene, one frame entered.
    platform::Scene* runPlainScene();
    void touch(platform::TouchPhase phase, const platform::Vec2& point) { view->handleTouch(phase, 0, point); }
    void tap(const platform::Vec2& point);
    // A level line from (150, 500) to (300, 500), drawn in one touch.
    void drawLine()
    {
        touch(platform::TouchPhase::BEGAN, {150.0f, 500.0f});
        for (float x = 155.0f; x <= 300.0f; x += 5.0f) {
            touch(platform::TouchPhase::MOVED, {x, 500.0f});
        }
        touch(platform::TouchPhase::ENDED, {300.0f, 500.0f});
    }
    // Holds the finger down for that many frames, then lifts it.
    void hold(const platform::Vec2& point, int frames);
    // A finger's tap at the middle of where the node is drawn, then a frame.
    void tapOn(const platform::Node* node);
    // Whatever the story builder placed gives way to a floor 1000 wide at y 100, the
    // pink ball resting on it at x 520 and the blue one at the given point.
    static void replaceStageByFloor(Level* level, const platform::Vec2& blue);

    // Renders the director's frames and completes render-texture saves.
    static platform::GLRenderHost* renderHost();

    // The text a localisation key shows in English, its placeholders filled with the
    // arguments; empty when they do not fit.
    static std::string translated(const std::string& key,
                                  const std::vector<LocalizedTemplate::Argument>& arguments = {});

    WindowlessView* view = nullptr;
    GameSheets sheets;
};
