#pragma once

#include "platform/base/Vec2.h"
#include "platform/scene/Application.h"
#include "platform/scene/EventTouch.h"
#include "platform/scene/Node.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace desktop_test {

// A node subclass, so a tree dump must name the most-derived class.
class ProbeNode : public platform::Node {
public:
    static ProbeNode* create();
};

// Records what reaches the game, each with the number of the director's frame it
// came in (the director counts only the frames it runs): ticks with the game's
// clock, touches, keys and the background and foreground hooks. Its scene holds
// one ProbeNode (tag 7) with a circle body and a plain child.
class RecordingApplication : public platform::Application {
public:
    struct Touched {
        unsigned int frame;
        platform::TouchPhase phase;
        int id;
        platform::Vec2 location;
    };
    struct Tick {
        unsigned int frame;
        float dt;
        std::int64_t clock;
    };

    // The frame being run, or about to run while input is delivered.
    static unsigned int frame();

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Runs in every tick after it is recorded.
    std::function<void(unsigned int frame)> onTick;

    std::vector<Tick> ticks;
    std::vector<Touched> touched;
    std::vector<std::pair<unsigned int, int>> keyReleases;
    std::vector<std::pair<unsigned int, std::string>> hooks;

private:
    void record(platform::TouchPhase phase, platform::Touch* touch);
};

} // namespace desktop_test
